#include "Core/Render/ImageLoader.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Render/ImageDataDDS.h"
#include "Core/Render/ImageDataDevil.h"
#include "Core/Render/ImageDataRaw.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

enum class Decoder
{
    None,
    Dds,
    Devil,
    Raw,
};

Decoder KindOf(const render::ImageData* data)
{
    if (data == nullptr)
        return Decoder::None;
    if (dynamic_cast<const render::ImageDataDDS*>(data) != nullptr)
        return Decoder::Dds;
    if (dynamic_cast<const render::ImageDataDevil*>(data) != nullptr)
        return Decoder::Devil;
    return dynamic_cast<const render::ImageDataRaw*>(data) != nullptr ? Decoder::Raw : Decoder::None;
}

TEST(ImageLoaderTest, ExtensionChoosesTheDecoder)
{
    const base::ImageInfo rawLayer(L"play", base::Rect(0, 0, 8, 8), 255, 0, true, true, 1.0f);
    const base::ImageInfo fileLayer(L"play", base::Rect(0, 0, 8, 8), 255, 0, true, false, 1.0f);
    struct Case
    {
        const char* file;
        std::wstring extension;
        const base::ImageInfo* info;
        Decoder expected;
    };
    const Case cases[] = {
        {"picture_argb.dds", L".dds", nullptr, Decoder::Dds},
        {"picture.png", L".png", nullptr, Decoder::Devil},
        {"picture.png", L".pngx", nullptr, Decoder::Devil}, // only four characters count
        {"picture.bmp", L".bmp", nullptr, Decoder::Devil},
        {"picture.gif", L".gif", &fileLayer, Decoder::Devil},
        {"picture.jpg", L".jpg", nullptr, Decoder::Devil},
        {"picture.tga", L".tga", nullptr, Decoder::Devil},
        {"picture.png", L".PNG", nullptr, Decoder::None},
        {"picture.jpg", L".jpeg", nullptr, Decoder::None},
        {"picture.png", L"", nullptr, Decoder::None},
        {"picture_argb.dds", L".psd", nullptr, Decoder::None},
        // Raw pixels whatever the extension, none included: layer names have none.
        {"picture_argb.dds", L"", &rawLayer, Decoder::Raw},
        {"picture_argb.dds", L".png", &rawLayer, Decoder::Raw},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.file << " as \"" << std::string(c.extension.begin(), c.extension.end()) << "\"");
        const std::string bytes = test::ReadImageFixture(c.file);
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        const std::unique_ptr<render::ImageData> data =
            render::ImageLoader::Instance()->CreateImageData(&stream, c.extension, c.info);
        EXPECT_EQ(KindOf(data.get()), c.expected);
        if (data)
        {
            EXPECT_EQ(data->GetWidth(), 8) << "loaded";
        }
    }
}

TEST(ImageLoaderTest, PictureItsDecoderCannotReadGivesNoDecoder)
{
    const std::string dds = test::ReadImageFixture("picture_dxt5.dds");
    const std::string png = test::ReadImageFixture("picture.png");
    // clang-format off
    const std::pair<std::string, const wchar_t*> cases[] = {{dds.substr(0, 200), L".dds"},
                                                            {png.substr(0, 50), L".png"},
                                                            {dds, L".png"}};
    // clang-format on
    for (const auto& [bytes, extension] : cases)
    {
        SCOPED_TRACE(std::string(extension, extension + 4));
        const test::LogCapture log;
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        EXPECT_EQ(render::ImageLoader::Instance()->CreateImageData(&stream, extension, nullptr), nullptr);
    }
    const test::LogCapture log;
    base::MemoryStream stream(png.data(), static_cast<unsigned>(png.size()));
    EXPECT_EQ(render::ImageLoader::Instance()->CreateImageData(&stream, L".xyz", nullptr), nullptr);
    EXPECT_TRUE(log.Mentions(L"no decoder reads .xyz pictures"));
}

TEST(ImageLoaderTest, PictureDecodedAheadIsTakenOnlyByTheLoadOfItsOwnBytesAndExtension)
{
    const std::string png = test::ReadImageFixture("picture.png");
    // The same size, one byte of the end chunk's check sum other: a file the decoder reads all the
    // same (a broken picture would leave the decoding library's error path in the result).
    std::string other = png;
    other.back() = static_cast<char>(other.back() ^ 1);
    const base::ImageInfo rawLayer(L"play", base::Rect(0, 0, 8, 8), 255, 0, true, true, 1.0f);
    struct Case
    {
        const char* what;
        const std::string& bytes;
        std::wstring extension;
        const base::ImageInfo* info;
        bool taken;
    };
    const Case cases[] = {
        {"the same file", png, L".png", nullptr, true},
        {"another file of the same size", other, L".png", nullptr, false},
        {"the same bytes under another extension", png, L".pngx", nullptr, false},
        {"the same bytes as a layer's raw pixels", png, L".png", &rawLayer, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const test::LogCapture log;
        render::ImageLoader* loader = render::ImageLoader::Instance();
        loader->DecodeAhead(png, L".png");
        base::MemoryStream stream(c.bytes.data(), static_cast<unsigned>(c.bytes.size()));
        const std::unique_ptr<render::ImageData> data = loader->CreateImageData(&stream, c.extension, c.info);
        EXPECT_EQ(loader->HoldsDecodedAhead(), !c.taken);
        ASSERT_NE(data, nullptr) << "decoded, taken or not";
        if (!c.taken)
            continue;
        std::vector<std::uint32_t> pixels(test::kPictureSide * test::kPictureSide);
        ASSERT_EQ(data->Decode(static_cast<int>(test::kPictureSide * 4), pixels.data(), nullptr), OB_OK);
        EXPECT_EQ(pixels, test::PicturePixels());
        EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning()) << "the picture was given back";
    }
}

TEST(ImageLoaderTest, PictureThatCannotBeDecodedAheadIsReportedByItsLoadAsWithout)
{
    const std::string cut = test::ReadImageFixture("picture.png").substr(0, 50);
    std::vector<std::wstring> without;
    {
        const test::LogCapture log;
        base::MemoryStream stream(cut.data(), static_cast<unsigned>(cut.size()));
        EXPECT_EQ(render::ImageLoader::Instance()->CreateImageData(&stream, L".png", nullptr), nullptr);
        without = log.Texts();
    }
    const test::LogCapture log;
    render::ImageLoader* loader = render::ImageLoader::Instance();
    loader->DecodeAhead(cut, L".png");
    base::MemoryStream stream(cut.data(), static_cast<unsigned>(cut.size()));
    EXPECT_EQ(loader->CreateImageData(&stream, L".png", nullptr), nullptr);
    EXPECT_EQ(log.Texts(), without) << "the worker said nothing; the load said it once";
    EXPECT_FALSE(loader->HoldsDecodedAhead());
    EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());
}

} // namespace
