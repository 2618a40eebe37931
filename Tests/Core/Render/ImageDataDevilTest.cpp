#include "Core/Render/ImageDataDevil.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using test::DecodedLevel;

/// A DevIL decoder over bytes, loaded with extension.
struct LoadedPicture
{
    LoadedPicture(const std::string& bytes, const std::wstring& extension)
        : stream(bytes.data(), static_cast<unsigned>(bytes.size()))
    {
        result = data.Load(&stream, extension);
    }
    base::MemoryStream stream;
    render::ImageDataDevil data;
    OBResultEnum result = OB_FAIL;
};

bool Near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

TEST(ImageDataDevilTest, FixturesComeOutTopRowFirstWithTheirMasks)
{
    struct Case
    {
        const char* file;
        const wchar_t* extension;
        bool flipped;  // stored bottom row first
        bool opaque;   // stored without alpha: the transparent quadrant is black
        int tolerance; // lossy compression
    };
    // clang-format off
    const Case cases[] = {{"picture.png", L".png", false, false, 0}, {"picture.gif", L".gif", false, false, 0},
                          {"picture.tga", L".tga", true, false, 0},  {"picture.bmp", L".bmp", true, true, 0},
                          {"picture.jpg", L".jpg", false, true, 12}};
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        LoadedPicture picture(test::ReadImageFixture(c.file), c.extension);
        ASSERT_EQ(picture.result, OB_OK);
        EXPECT_EQ(picture.data.GetWidth(), 8);
        EXPECT_EQ(picture.data.GetHeight(), 8);
        EXPECT_EQ(picture.data.GetBytesPerPixel(), 4);
        EXPECT_EQ(picture.data.GetLevelCount(), 1);
        EXPECT_EQ(picture.data.GetPixelFormat(), render::IMAGE_FORMAT_ARGB);
        EXPECT_EQ(picture.data.IsFlipped(), c.flipped);
        const DecodedLevel decoded = test::DecodeLevel(picture.data, 0, 32, 8);
        ASSERT_EQ(decoded.result, OB_OK);
        EXPECT_TRUE(decoded.paddingKept);
        const std::vector<std::uint32_t> pixels = test::Pixels(decoded);
        for (unsigned i = 0; i < 64; ++i)
        {
            const std::uint32_t expected = test::PicturePixel(i % 8, i / 8, c.opaque);
            EXPECT_TRUE(Near(pixels[i], expected, c.tolerance)) << "pixel " << i << ": " << std::hex << pixels[i];
            EXPECT_EQ(decoded.mask.Get(i), expected >> 24 >= 50) << "pixel " << i;
        }
        EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning()) << "the picture was given back";
    }
}

TEST(ImageDataDevilTest, MaskSetsFromAlphaFifty)
{
    LoadedPicture ramp(test::ReadImageFixture("alpha_ramp.png"), L".png");
    ASSERT_EQ(ramp.result, OB_OK);
    const DecodedLevel decoded = test::DecodeLevel(ramp.data, 0, 32, 1);
    ASSERT_EQ(decoded.result, OB_OK);
    const std::vector<std::uint32_t> pixels = test::Pixels(decoded);
    for (unsigned i = 0; i < test::AlphaRamp().size(); ++i)
    {
        const std::uint8_t alpha = test::AlphaRamp()[i];
        EXPECT_EQ(pixels[i], static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFF);
        EXPECT_EQ(decoded.mask.Get(i), alpha >= 50) << "alpha " << int(alpha);
    }
}

TEST(ImageDataDevilTest, EveryCutFileFailsAndLeavesDevilShutDown)
{
    struct Case
    {
        const char* file;
        const wchar_t* extension;
    };
    // clang-format off
    const Case files[] = {{"picture.png", L".png"}, {"picture.gif", L".gif"}, {"picture.tga", L".tga"},
                          {"picture.bmp", L".bmp"}, {"picture.jpg", L".jpg"}};
    // clang-format on
    for (const Case& c : files)
    {
        const std::string bytes = test::ReadImageFixture(c.file);
        for (std::size_t kept = 0; kept < bytes.size(); ++kept)
        {
            SCOPED_TRACE(::testing::Message() << c.file << " cut to " << kept << " bytes");
            LoadedPicture picture(bytes.substr(0, kept), c.extension);
            ASSERT_EQ(picture.result, OB_FAIL);
            ASSERT_FALSE(render::ImageDataDevil::IsDevilRunning());
        }
    }
    const test::LogCapture log;
    LoadedPicture cut(test::ReadImageFixture("picture.png").substr(0, 100), L".png");
    EXPECT_TRUE(log.Mentions(L"Image .png: the file ends before its picture"));
    std::vector<std::uint8_t> destination(32 * 8);
    EXPECT_EQ(cut.data.Decode(32, destination.data(), nullptr), OB_FAIL) << "nothing to write";
}

TEST(ImageDataDevilTest, HostileFilesFail)
{
    std::string tga = test::ReadImageFixture("picture.tga");
    tga[12] = tga[13] = tga[14] = tga[15] = '\xFF'; // 65535 x 65535 pixels
    std::string png = test::ReadImageFixture("picture.png");
    png[16] = png[20] = '\x7F'; // IHDR: sides above 2 thousand million
    std::string rleTga = tga.substr(0, 18) + std::string("\xFF\x00\x00\xFF\xFF", 5);
    rleTga[2] = 10; // RLE: one packet of 128 pixels where 65535 x 65535 are announced
    const std::pair<std::string, const wchar_t*> cases[] = {
        {tga, L".tga"}, {rleTga, L".tga"}, {png, L".png"}, {test::ReadImageFixture("picture.png"), L".bmp"}};
    for (const auto& [bytes, extension] : cases)
    {
        SCOPED_TRACE(std::string(extension, extension + 4));
        LoadedPicture picture(bytes, extension);
        EXPECT_EQ(picture.result, OB_FAIL);
        EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());
    }
}

TEST(ImageDataDevilTest, GifFramesOutsideTheirScreenNeverReachDevil)
{
    struct Case
    {
        const char* name;
        std::vector<test::GifFrame> frames; // on a screen of 100 x 100
        const wchar_t* logged;              // when refused
    };
    const Case cases[] = {
        {"frames on the screen", {{0, 0, 2, 2}, {98, 97, 2, 3}}, nullptr},
        {"a frame at 65535, 65535",
         {{0, 0, 2, 2}, {65535, 65535, 1, 1}},
         L"Image .gif: a frame of 1 x 1 pixels at (65535, 65535) lies outside the logical screen of 100 x 100"},
        {"a frame a little outside", {{0, 0, 2, 2}, {99, 99, 2, 2}}, L"lies outside the logical screen"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::LogCapture log;
        LoadedPicture picture(test::MakeGif(100, 100, c.frames), L".gif");
        if (c.logged == nullptr)
        {
            ASSERT_EQ(picture.result, OB_OK);
            EXPECT_EQ(picture.data.GetWidth(), 100);
            EXPECT_EQ(picture.data.GetHeight(), 100);
            continue;
        }
        EXPECT_EQ(picture.result, OB_FAIL);
        EXPECT_TRUE(log.Mentions(c.logged));
        EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());
    }
}

TEST(ImageDataDevilTest, PixelsIndexingPastTheirPaletteAreRefused)
{
    // 8 x 8 pixels of one index, with a palette of colours entries (24-bit TGA, 32-bit BMP).
    const auto tga = [](unsigned colours, std::uint8_t index)
    {
        return std::string("\x00\x01\x01", 3) + test::U16(0) + test::U16(static_cast<std::uint16_t>(colours)) +
               test::Byte(24) + test::U32(0) + test::U16(8) + test::U16(8) + test::Byte(8) + test::Byte(0) +
               std::string(colours * 3, '\x40') + std::string(64, static_cast<char>(index));
    };
    const auto bmp = [](unsigned colours, std::uint8_t index)
    {
        const unsigned offset = 14 + 40 + colours * 4;
        return "BM" + test::U32(offset + 64) + test::U32(0) + test::U32(offset) + test::U32(40) + test::I32(8) +
               test::I32(8) + test::U16(1) + test::U16(8) + test::U32(0) + test::U32(64) + test::U32(0) + test::U32(0) +
               test::U32(colours) + test::U32(0) + std::string(colours * 4, '\x40') +
               std::string(64, static_cast<char>(index));
    };
    struct Case
    {
        const char* name;
        std::string bytes;
        const wchar_t* extension;
        bool loads;
    };
    // clang-format off
    const Case cases[] = {
        {"TGA, index 255 of 256", tga(256, 255), L".tga", true},
        {"TGA, index 1 of 2", tga(2, 1), L".tga", true},
        {"TGA, index 2 of 2", tga(2, 2), L".tga", false},
        {"TGA, index 255 of 2", tga(2, 255), L".tga", false},
        {"BMP, index 3 of 4", bmp(4, 3), L".bmp", true},
        {"BMP, index 200 of 4", bmp(4, 200), L".bmp", false},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::LogCapture log;
        LoadedPicture picture(c.bytes, c.extension);
        EXPECT_EQ(picture.result, c.loads ? OB_OK : OB_FAIL);
        EXPECT_EQ(log.Mentions(L"a pixel names a colour its palette does not hold"), !c.loads);
    }
    EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());
}

TEST(ImageDataDevilTest, DecodersHoldDevilTogether)
{
    auto first = std::make_unique<LoadedPicture>(test::ReadImageFixture("picture.png"), L".png");
    auto second = std::make_unique<LoadedPicture>(test::ReadImageFixture("picture.tga"), L".tga");
    ASSERT_EQ(first->result, OB_OK);
    ASSERT_EQ(second->result, OB_OK);
    ASSERT_EQ(test::DecodeLevel(first->data, 0, 32, 8).result, OB_OK);
    EXPECT_TRUE(render::ImageDataDevil::IsDevilRunning()) << "the second still holds its picture";
    const DecodedLevel decoded = test::DecodeLevel(second->data, 0, 32, 8);
    ASSERT_EQ(decoded.result, OB_OK);
    EXPECT_EQ(test::Pixels(decoded)[0], test::PicturePixel(0, 0));
    EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());

    // A decoder destroyed before its Decode gives its picture back too.
    auto unused = std::make_unique<LoadedPicture>(test::ReadImageFixture("picture.gif"), L".gif");
    ASSERT_EQ(unused->result, OB_OK);
    EXPECT_TRUE(render::ImageDataDevil::IsDevilRunning());
    unused.reset();
    EXPECT_FALSE(render::ImageDataDevil::IsDevilRunning());
}

} // namespace
