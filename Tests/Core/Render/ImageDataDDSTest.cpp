#include "Core/Render/ImageDataDDS.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

using test::DdsHeader;
using test::DecodedLevel;

/// A DDS decoder over bytes, loaded.
struct LoadedDds
{
    explicit LoadedDds(const std::string& bytes) : stream(bytes.data(), static_cast<unsigned>(bytes.size()))
    {
        result = data.Load(&stream, L".dds");
    }
    base::MemoryStream stream;
    render::ImageDataDDS data;
    OBResultEnum result = OB_FAIL;
};

std::string Block(std::uint16_t first, std::uint16_t second, std::uint32_t indices)
{
    return test::U32(first | static_cast<std::uint32_t>(second) << 16) + test::U32(indices);
}

TEST(ImageDataDDSTest, FixturesCopyEveryLevelAsStored)
{
    struct Case
    {
        const char* file;
        int format;
        unsigned blockBytes; // 0: 32-bit pixels
    };
    const Case cases[] = {{"picture_argb.dds", render::IMAGE_FORMAT_ARGB, 0},
                          {"picture_dxt1.dds", render::IMAGE_FORMAT_DXT1, 8},
                          {"picture_dxt3.dds", render::IMAGE_FORMAT_DXT3, 16},
                          {"picture_dxt5.dds", render::IMAGE_FORMAT_DXT5, 16}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string file = test::ReadImageFixture(c.file);
        LoadedDds dds(file);
        ASSERT_EQ(dds.result, OB_OK);
        EXPECT_EQ(dds.data.GetWidth(), 8);
        EXPECT_EQ(dds.data.GetHeight(), 8);
        EXPECT_EQ(dds.data.GetLevelCount(), 4);
        EXPECT_EQ(dds.data.GetPixelFormat(), c.format);
        EXPECT_EQ(dds.data.GetBytesPerPixel(), 4);
        EXPECT_EQ(dds.data.GetDataSize(), 8u * 8 * 4);
        std::size_t offset = 128;
        for (int level = 0; level < 4; ++level)
        {
            SCOPED_TRACE(level);
            const unsigned side = 8u >> level;
            const unsigned rowBytes = c.blockBytes == 0 ? side * 4 : (side + 3) / 4 * c.blockBytes;
            const unsigned rows = c.blockBytes == 0 ? side : (side + 3) / 4;
            const DecodedLevel decoded = test::DecodeLevel(dds.data, level, rowBytes, rows);
            ASSERT_EQ(decoded.result, OB_OK);
            EXPECT_TRUE(decoded.paddingKept);
            EXPECT_EQ(std::string(decoded.bytes.begin(), decoded.bytes.end()),
                      file.substr(offset, decoded.bytes.size()));
            offset += decoded.bytes.size();
        }
        EXPECT_EQ(offset, file.size()) << "the chain ends with the file";
        EXPECT_EQ(test::DecodeLevel(dds.data, 4, 16, 4).result, OB_FAIL) << "past the chain";
    }
}

TEST(ImageDataDDSTest, MasksFollowAlpha)
{
    // The DXT1 writer stores the transparent quadrant as opaque black: every pixel is hit.
    const std::pair<const char*, bool> cases[] = {{"picture_argb.dds", false},
                                                  {"picture_dxt1.dds", true},
                                                  {"picture_dxt3.dds", false},
                                                  {"picture_dxt5.dds", false}};
    for (const auto& [file, allOpaque] : cases)
    {
        SCOPED_TRACE(file);
        LoadedDds dds(test::ReadImageFixture(file));
        ASSERT_EQ(dds.result, OB_OK);
        const int format = dds.data.GetPixelFormat();
        const unsigned rowBytes = format == render::IMAGE_FORMAT_DXT1 ? 16 : 32;
        const DecodedLevel decoded =
            test::DecodeLevel(dds.data, 0, rowBytes, format == render::IMAGE_FORMAT_ARGB ? 8 : 2);
        ASSERT_EQ(decoded.result, OB_OK);
        for (unsigned i = 0; i < 64; ++i)
        {
            const bool hit = (test::PicturePixel(i % 8, i / 8, allOpaque) >> 24) > 10;
            EXPECT_EQ(decoded.mask.Get(i), hit) << "pixel " << i;
        }
    }

    LoadedDds ramp(test::ReadImageFixture("alpha_ramp.dds"));
    ASSERT_EQ(ramp.result, OB_OK);
    const DecodedLevel decoded = test::DecodeLevel(ramp.data, 0, 32, 1);
    ASSERT_EQ(decoded.result, OB_OK);
    for (unsigned i = 0; i < test::AlphaRamp().size(); ++i)
        EXPECT_EQ(decoded.mask.Get(i), test::AlphaRamp()[i] > 10) << "alpha " << int(test::AlphaRamp()[i]);
}

TEST(ImageDataDDSTest, Dxt1TransparentEntryOnlyInThreeColourBlocks)
{
    // Pixel i takes index i % 4: the last column uses index 3.
    const std::uint32_t indices = 0xE4E4E4E4;
    for (const bool swapped : {false, true})
    {
        SCOPED_TRACE(swapped ? "blue, red: three colours" : "red, blue: four colours");
        const std::string block = swapped ? Block(0x001F, 0xF800, indices) : Block(0xF800, 0x001F, indices);
        LoadedDds dds(test::MakeDds({4, 4, 1, "DXT1"}, block));
        ASSERT_EQ(dds.result, OB_OK);
        const DecodedLevel decoded = test::DecodeLevel(dds.data, 0, 8, 1);
        ASSERT_EQ(decoded.result, OB_OK);
        for (unsigned i = 0; i < 16; ++i)
            EXPECT_EQ(decoded.mask.Get(i), !(swapped && i % 4 == 3)) << "pixel " << i;
    }
}

TEST(ImageDataDDSTest, Dxt3AndDxt5AlphaAgainstTheThreshold)
{
    // DXT3: explicit nibbles 0 (0), 1 (17) and 15 (255). DXT5 with a0 = 12, a1 = 8: the
    // six-value ramp gives index 2 (6 × 12 + 8) / 7 = 11 and index 7 (12 + 6 × 8) / 7 = 8; with
    // a0 = 8, a1 = 12 the four-value ramp ends in 0 and 255.
    struct Case
    {
        const char* name;
        std::string fourCc;
        std::string alphaHalf;
        std::vector<bool> hits; // the first four pixels
    };
    const Case cases[] = {
        {"DXT3", "DXT3", test::U32(0x0000F010) + test::U32(0), {false, true, false, true}},
        // Pixels 0..3 take indices 1 (8), 0 (12), 2 (11) and 3 (76 / 7 = 10).
        {"DXT5 six", "DXT5", std::string("\x0C\x08\x81\x06\x00\x00\x00\x00", 8), {false, true, true, false}},
        // Pixels 0..3 take indices 1 (12), 5 (56 / 5 = 11), 6 (0) and 7 (255).
        {"DXT5 four", "DXT5", std::string("\x08\x0C\xA9\x0F\x00\x00\x00\x00", 8), {true, true, false, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadedDds dds(test::MakeDds({4, 4, 1, c.fourCc}, c.alphaHalf + Block(0, 0, 0)));
        ASSERT_EQ(dds.result, OB_OK);
        const DecodedLevel decoded = test::DecodeLevel(dds.data, 0, 16, 1);
        ASSERT_EQ(decoded.result, OB_OK);
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(decoded.mask.Get(i), c.hits[i]) << "pixel " << i;
    }
}

TEST(ImageDataDDSTest, PartialBlocksMaskOnlyTheirPixelsInside)
{
    // 6 × 5 pixels are 2 × 2 blocks; only the bottom-right block is opaque. Every bit of the
    // mask starts set, so each one must be written.
    const std::string transparent = std::string(8, '\0') + Block(0, 0, 0);
    const std::string opaque = std::string("\xFF\xFF", 2) + std::string(6, '\0') + Block(0, 0, 0);
    LoadedDds dds(test::MakeDds({6, 5, 1, "DXT5"}, transparent + transparent + transparent + opaque));
    ASSERT_EQ(dds.result, OB_OK);
    const DecodedLevel decoded = test::DecodeLevel(dds.data, 0, 32, 2);
    ASSERT_EQ(decoded.result, OB_OK);
    EXPECT_TRUE(decoded.paddingKept);
    for (unsigned y = 0; y < 5; ++y)
    {
        for (unsigned x = 0; x < 6; ++x)
            EXPECT_EQ(decoded.mask.Get(y * 6 + x), x >= 4 && y == 4) << x << ", " << y;
    }
}

TEST(ImageDataDDSTest, BadFilesFailToLoadAndSayWhy)
{
    const std::string argb = test::ReadImageFixture("picture_argb.dds");
    const std::string pixels(64, '\x7F');
    DdsHeader dxt2{4, 4, 1, "DXT2"}, rgb24{4, 4, 1, ""}, abgr{4, 4, 1, ""}, wide{0x80000000u, 4, 1, "DXT1"};
    rgb24.bitCount = 24;
    abgr.redMask = 0xFF;
    abgr.blueMask = 0xFF0000;
    struct Case
    {
        const char* name;
        std::string bytes;
        const wchar_t* logged;
    };
    const Case cases[] = {
        {"empty", "", L"shorter than its header"},
        {"short header", argb.substr(0, 100), L"shorter than its header"},
        {"another magic", "DDX" + argb.substr(3), L"does not start with"},
        {"no width", test::MakeDds({0, 4, 1, "DXT1"}, pixels), L"0 x 4 pixels"},
        {"no height", test::MakeDds({4, 0, 1, "DXT1"}, pixels), L"4 x 0 pixels"},
        {"width past int", test::MakeDds(wide, pixels), L"is not read"},
        {"too wide", test::MakeDds({20000, 4, 1, "DXT1"}, pixels), L"20000 x 4 pixels"},
        {"more levels than the chain", test::MakeDds({4, 4, 4, "DXT1"}, pixels), L"4 levels are more"},
        {"a huge level count", test::MakeDds({4, 4, 0xFFFFFFFFu, "DXT1"}, pixels), L"levels are more"},
        {"DXT2", test::MakeDds(dxt2, pixels), L"only the DXT1, DXT3 and DXT5"},
        {"24-bit", test::MakeDds(rgb24, pixels), L"only as 32-bit ARGB"},
        {"32-bit ABGR", test::MakeDds(abgr, pixels), L"only as 32-bit ARGB"},
        {"the chain cut short", argb.substr(0, argb.size() - 1), L"4 levels need more data"},
        {"a huge picture, no data", test::MakeDds({16384, 16384, 15, "DXT5"}, pixels), L"15 levels need more"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::LogCapture log;
        LoadedDds dds(c.bytes);
        EXPECT_EQ(dds.result, OB_FAIL);
        EXPECT_TRUE(log.Mentions(c.logged));
    }
}

TEST(ImageDataDDSTest, DecodeKeepsWithinTheStreamAndTheDestination)
{
    const std::string file = test::ReadImageFixture("picture_argb.dds");
    LoadedDds dds(file);
    ASSERT_EQ(dds.result, OB_OK);
    std::vector<std::uint8_t> destination(8 * 32);
    render::HitMask mask;
    mask.Resize(64, false);
    EXPECT_EQ(dds.data.Decode(31, destination.data(), &mask), OB_FAIL) << "a pitch shorter than a row";
    EXPECT_EQ(dds.data.Decode(32, nullptr, &mask), OB_FAIL) << "no destination";

    // The stream shrinks after the load: the copy stops at the end of the data.
    render::ImageDataDDS cut;
    ASSERT_EQ(cut.Load(&dds.stream, L".dds"), OB_OK);
    dds.stream.Resize(200, true);
    EXPECT_EQ(cut.Decode(32, destination.data(), &mask), OB_FAIL);
}

} // namespace
