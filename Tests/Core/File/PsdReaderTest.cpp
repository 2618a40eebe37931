#include "Core/File/PsdReader.h"

#include "Core/Base/MemoryStream.h"
#include "Tests/Support/PsdFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using test::FixtureLayer;

/// Reads bytes with a fresh reader.
OBResultEnum Read(file::PsdReader& reader, const std::string& bytes)
{
    base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
    return reader.Read(stream);
}

std::uint32_t BigEndianU32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

void PutBigEndian(std::string& bytes, std::size_t offset, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.at(offset + i) = static_cast<char>(value >> (8 * (width - 1 - i)) & 0xFF);
}

/// A change of a file: value written big-endian in width bytes at offset.
struct Edit
{
    std::size_t offset;
    std::uint32_t value;
    int width;
};

/// A file the reader must refuse: the edits that make it, and a part of the reason it gives.
struct RefusalCase
{
    const char* name;
    std::vector<Edit> edits;
    const wchar_t* error;
};

/// Reads original changed by each case's edits and expects the case's refusal.
void ExpectRefusals(const std::string& original, const std::vector<RefusalCase>& cases)
{
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string bytes = original;
        for (const Edit& edit : c.edits)
            PutBigEndian(bytes, edit.offset, edit.value, edit.width);
        file::PsdReader reader;
        EXPECT_EQ(Read(reader, bytes), OB_FAIL);
        EXPECT_NE(reader.GetError().find(c.error), std::wstring::npos) << testing::PrintToString(reader.GetError());
        EXPECT_TRUE(reader.GetLayers().empty());
    }
}

/// Where the sections of a Photoshop file begin, from its own lengths.
struct Layout
{
    std::size_t layerSection = 0; ///< the layer section's length field
    std::size_t layerSectionEnd = 0;
    std::size_t firstRecord = 0; ///< after the layer info length and the layer count
};

Layout FindSections(const std::string& bytes)
{
    Layout layout;
    std::size_t offset = 26;
    offset += 4 + BigEndianU32(bytes, offset); // colour mode data
    offset += 4 + BigEndianU32(bytes, offset); // image resources
    layout.layerSection = offset;
    layout.layerSectionEnd = offset + 4 + BigEndianU32(bytes, offset);
    layout.firstRecord = offset + 4 + 4 + 2;
    return layout;
}

void ExpectLayers(const file::PsdReader& reader, const std::vector<FixtureLayer>& expected)
{
    const std::vector<file::PsdLayerRecord>& layers = reader.GetLayers();
    ASSERT_EQ(layers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        const file::PsdLayerRecord& layer = layers[i];
        EXPECT_EQ(layer.name, expected[i].name);
        EXPECT_EQ(layer.type, expected[i].type);
        EXPECT_EQ(layer.opacity, expected[i].opacity);
        EXPECT_EQ(layer.rect.x, expected[i].rect.x);
        EXPECT_EQ(layer.rect.y, expected[i].rect.y);
        EXPECT_EQ(layer.rect.w, expected[i].rect.w);
        EXPECT_EQ(layer.rect.h, expected[i].rect.h);
        EXPECT_EQ(layer.pixels, test::FixturePixels(expected[i]));
    }
}

struct FixtureCase
{
    const char* file;
    const std::vector<FixtureLayer>& layers;
};

const std::vector<FixtureCase>& Fixtures()
{
    static const std::vector<FixtureCase> fixtures = {
        {"layout_rle.psd", test::LayoutFixtureLayers()}, // GIMP: RLE, Unicode names
        {"layout_raw.psd", test::LayoutFixtureLayers()}, // psd-tools: uncompressed, Unicode names
        {"layout_zip.psd", test::LayoutFixtureLayers()}, // psd-tools: ZIP with and without prediction, Pascal names
        {"flat_raw.psd", test::FlatFixtureLayers()},     // ImageMagick: uncompressed, alpha channel last
    };
    return fixtures;
}

void PrintTo(const FixtureCase& fixture, std::ostream* out)
{
    *out << fixture.file;
}

TEST(PsdReaderTest, ReadsTheRecordsAndPixelsOfFilesFromOtherPrograms)
{
    for (const FixtureCase& fixture : Fixtures())
    {
        SCOPED_TRACE(fixture.file);
        file::PsdReader reader;
        ASSERT_EQ(Read(reader, test::ReadFixture(fixture.file)), OB_OK) << reader.GetError();
        EXPECT_EQ(reader.GetError(), L"");
        ExpectLayers(reader, fixture.layers);
    }
}

TEST(PsdReaderTest, SectionDividersOfEitherKeyMarkFolders)
{
    std::string bytes = test::ReadFixture("layout_raw.psd");
    for (std::size_t at = bytes.find("lsct"); at != std::string::npos; at = bytes.find("lsct", at))
        bytes.replace(at, 4, "lsdk");
    file::PsdReader reader;
    ASSERT_EQ(Read(reader, bytes), OB_OK) << reader.GetError();
    ExpectLayers(reader, test::LayoutFixtureLayers());
}

TEST(PsdReaderTest, RefusesFilesItDoesNotRead)
{
    ExpectRefusals(test::ReadFixture("flat_raw.psd"),
                   {
                       {"signature", {{0, 0x38425058, 4}}, L"not a Photoshop file"},
                       {"large document format", {{4, 2, 2}}, L"unsupported format version 2"},
                       {"no channels", {{12, 0, 2}}, L"bad channel count 0"},
                       {"too wide", {{18, 30001, 4}}, L"bad canvas size 30001 x 32"},
                       {"16 bits", {{22, 16, 2}}, L"unsupported depth of 16 bits"},
                       {"grayscale", {{24, 1, 2}}, L"unsupported colour mode 1"},
                   });
}

TEST(PsdReaderTest, HostileLengthsFailBeforeAnythingLargeIsAllocated)
{
    // flat_raw.psd's first record: Background, 32 x 32, three uncompressed channels.
    const std::string original = test::ReadFixture("flat_raw.psd");
    const Layout layout = FindSections(original);
    const std::size_t bottom = layout.firstRecord + 8;
    const std::size_t right = layout.firstRecord + 12;
    const std::size_t channelCount = layout.firstRecord + 16;
    const std::size_t firstChannelLength = channelCount + 2 + 2;
    // clang-format off
    ExpectRefusals(
        original,
        {
            {"layer section beyond the file", {{layout.layerSection, 0x7FFFFFFF, 4}}, L"layer section truncated"},
            {"layer count beyond the records", {{layout.firstRecord - 2, 0x7FFF, 2}}, L""}, // what follows is no record
            {"layer of 30000 x 30000 pixels", {{bottom, 30000, 4}, {right, 30000, 4}}, L"layers too large"},
            {"layer of 30000 x 2000 pixels in 1 KiB", {{bottom, 2000, 4}, {right, 30000, 4}},
             L"channel data too short for its layer"},
            {"layer wider than a file may be", {{right, 30001, 4}}, L"bad layer rectangle"},
            {"channel beyond the layer info", {{firstChannelLength, 0xFFFFFFF0, 4}},
             L"channel data beyond the layer info"},
            {"channels beyond the format", {{channelCount, 57, 2}}, L"bad layer channel count 57"},
        });
    // clang-format on
}

TEST(PsdReaderTest, ARectangleWrittenBackwardsIsAnEmptyLayerAndTheOthersStay)
{
    // Adjustment and fill layers write their empty rectangle with bottom above top or right
    // left of left; their channel data are still there and skipped.
    struct Case
    {
        const char* name;
        bool rightOfLeft;
        bool belowTop;
    };
    // clang-format off
    const Case cases[] = {{"right left of left", false, true},
                          {"bottom above top", true, false},
                          {"both", false, false}};
    // clang-format on
    std::vector<FixtureLayer> expected = test::FlatFixtureLayers();
    expected[1].rect = base::Rect(expected[1].rect.x, expected[1].rect.y, 0, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        file::PsdReader reader;
        ASSERT_EQ(Read(reader, test::FlatFixtureWithBackwardsPlay(c.rightOfLeft, c.belowTop)), OB_OK)
            << reader.GetError();
        ExpectLayers(reader, expected);
    }

    // As far backwards as the numbers go.
    std::string bytes = test::ReadFixture("flat_raw.psd");
    const std::size_t right = FindSections(bytes).firstRecord + 12;
    PutBigEndian(bytes, right, 0x80000000u, 4);
    file::PsdReader reader;
    ASSERT_EQ(Read(reader, bytes), OB_OK) << reader.GetError();
    EXPECT_EQ(reader.GetLayers()[0].rect.w, 0);
    EXPECT_TRUE(reader.GetLayers()[0].pixels.empty());
    EXPECT_EQ(reader.GetLayers().size(), 3u);
}

/// The reads of every cut and every corrupt byte of a file, one test a file: each runs tens of
/// thousands of reads, which under the sanitizers takes long enough to want a core of its own.
class PsdReaderFileTest : public testing::TestWithParam<FixtureCase>
{
};

TEST_P(PsdReaderFileTest, AFileCutAnywhereInItsLayersFailsCleanly)
{
    const FixtureCase& fixture = GetParam();
    const std::string bytes = test::ReadFixture(fixture.file);
    const Layout layout = FindSections(bytes);
    ASSERT_LT(layout.layerSectionEnd, bytes.size());
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        file::PsdReader reader;
        const OBResultEnum result = Read(reader, bytes.substr(0, cut));
        if (cut < layout.layerSectionEnd)
        {
            ASSERT_EQ(result, OB_FAIL) << "cut at " << cut;
            ASSERT_FALSE(reader.GetError().empty());
            ASSERT_TRUE(reader.GetLayers().empty());
        }
        else
        {
            // Only the merged image, which is not read, is missing.
            ASSERT_EQ(result, OB_OK) << "cut at " << cut;
            ASSERT_EQ(reader.GetLayers().size(), fixture.layers.size());
        }
    }
}

TEST_P(PsdReaderFileTest, CorruptBytesNeverBreakTheReader)
{
    const FixtureCase& fixture = GetParam();
    const std::string original = test::ReadFixture(fixture.file);
    const std::size_t end = FindSections(original).layerSectionEnd;
    for (std::size_t offset = 0; offset < end; ++offset)
    {
        for (const unsigned char value : {0x00, 0x7F, 0x80, 0xFF})
        {
            std::string bytes = original;
            bytes[offset] = static_cast<char>(value);
            file::PsdReader reader;
            if (Read(reader, bytes) != OB_OK)
            {
                ASSERT_TRUE(reader.GetLayers().empty());
                continue;
            }
            // What reads at all holds whole layers.
            for (const file::PsdLayerRecord& layer : reader.GetLayers())
            {
                const std::size_t area = static_cast<std::size_t>(layer.rect.w) * layer.rect.h;
                ASSERT_EQ(layer.pixels.size(), area) << "at " << offset;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PsdReaderFileTest, testing::ValuesIn(Fixtures()),
                         [](const testing::TestParamInfo<FixtureCase>& info)
                         {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

} // namespace
