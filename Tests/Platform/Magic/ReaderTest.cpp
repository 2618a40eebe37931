#include "Platform/Magic/Reader.h"

#include "Platform/Magic/Writer.h"
#include "Tests/Platform/Magic/MagicFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace magic;
using namespace magic::fixtures;

/// A library that uses every field with a value other than its default.
LibraryDesc FullLibrary()
{
    ParticleTypeDesc spark = Type(40.0f, 800.0f);
    spark.additive = true;
    spark.atlas = 1;
    spark.u0 = 0.25f;
    spark.v0 = 0.5f;
    spark.u1 = 0.375f;
    spark.v1 = 0.625f;
    spark.lifeSpread = 100.0f;
    spark.speed = 120.0f;
    spark.speedSpread = 15.0f;
    spark.direction = -90.0f;
    spark.directionSpread = 30.0f;
    spark.gravityX = 1.5f;
    spark.gravityY = 98.0f;
    spark.angle = 45.0f;
    spark.angleSpread = 10.0f;
    spark.spin = -180.0f;
    spark.spinSpread = 20.0f;
    spark.sizes = {{0.0f, 4.0f}, {0.5f, 12.0f}, {1.0f, 0.0f}};
    spark.colors = {{0.0f, 0xFFFF8000u}, {1.0f, 0x00FF0000u}};

    EmitterDesc burst = MakeEmitter({spark, Type(5.0f, 2000.0f)});
    burst.interpolation = false;
    burst.seed = 0xDEADBEEFu;
    burst.step = 20.0f;
    burst.duration = 1500.0f;
    burst.interval1 = 250.0f;

    LibraryDesc library;
    library.atlases = {"atlas0.png", "sub/atlas1.png"};
    library.entries.push_back(EntryDesc{"burst", true, burst, {}});
    EntryDesc inner{"inner", false, {}, {EntryDesc{"glow", true, MakeEmitter({Type(1.0f, 500.0f)}), {}}}};
    library.entries.push_back(EntryDesc{"menu", false, {}, {inner, EntryDesc{"empty", false, {}, {}}}});
    return library;
}

/// Reads bytes; the error when they are rejected, "" when they are accepted.
std::string Rejection(const std::vector<std::uint8_t>& bytes)
{
    LibraryDesc library;
    Reader reader(bytes.data(), bytes.size());
    if (reader.Read(library))
        return "";
    EXPECT_FALSE(reader.Error().empty());
    return reader.Error().empty() ? "(no reason given)" : reader.Error();
}

TEST(ReaderTest, WrittenLibraryReadsBackUnchanged)
{
    const LibraryDesc written = FullLibrary();
    const std::vector<std::uint8_t> bytes = WriteParticleFile(written);
    LibraryDesc read;
    Reader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(reader.Read(read)) << reader.Error();
    EXPECT_EQ(written, read);
}

TEST(ReaderTest, FileCutAtAnyByteIsRejected)
{
    const std::vector<std::uint8_t> bytes = WriteParticleFile(FullLibrary());
    for (std::size_t size = 0; size < bytes.size(); ++size)
    {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_NE("", Rejection(cut)) << "cut at " << size;
        // With the header made to fit, the cut must be found in the structure itself.
        EXPECT_NE("", Rejection(Reseal(cut))) << "cut at " << size << ", resealed";
    }
}

TEST(ReaderTest, DamagedOrPaddedFileIsRejected)
{
    const std::vector<std::uint8_t> bytes = WriteParticleFile(FullLibrary());
    std::vector<std::uint8_t> damaged = bytes;
    damaged[bytes.size() / 2] ^= 0x10;
    EXPECT_NE(std::string::npos, Rejection(damaged).find("checksum"));

    std::vector<std::uint8_t> padded = bytes;
    padded.push_back(0);
    EXPECT_NE(std::string::npos, Rejection(padded).find("truncated or padded"));
    EXPECT_NE(std::string::npos, Rejection(Reseal(padded)).find("1 bytes are left over"));
}

TEST(ReaderTest, HeaderFieldsAreChecked)
{
    struct Case
    {
        std::size_t offset;
        std::uint8_t value;
        const char* reason;
    };
    const Case cases[] = {
        {0, 'X', "not a particle file"},
        {4, 2, "version 2 is not supported"},
        {6, 1, "reserved header field is 1"},
        {8, 0, "the header gives"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = WriteParticleFile(FullLibrary());
        bytes[c.offset] = c.value;
        EXPECT_NE(std::string::npos, Rejection(bytes).find(c.reason)) << c.reason << ": " << Rejection(bytes);
    }
}

TEST(ReaderTest, ValuesOutsideTheirRangeAreRejected)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* reason;
        std::function<void(LibraryDesc&)> spoil;
    };
    // FullLibrary's first emitter is "burst", its first type the spark.
    const auto emitter = [](LibraryDesc& library) -> EmitterDesc& { return library.entries[0].emitter; };
    const auto spark = [&](LibraryDesc& library) -> ParticleTypeDesc& { return emitter(library).types[0]; };
    const std::vector<Case> cases = {
        {"the update step 0 is outside (0, 1000]", [&](LibraryDesc& l) { emitter(l).step = 0.0f; }},
        {"the duration 4e+06 is outside", [&](LibraryDesc& l) { emitter(l).duration = 4.0e6f; }},
        {"interval 1 1500 is outside [0, 1500)", [&](LibraryDesc& l) { emitter(l).interval1 = 1500.0f; }},
        {"the particle type count 0 is outside 1..16", [&](LibraryDesc& l) { emitter(l).types.clear(); }},
        {"the lifetime 0 is outside (0, 60000]", [&](LibraryDesc& l) { spark(l).life = 0.0f; }},
        {"the lifetime spread 800 is outside [0, 800)", [&](LibraryDesc& l) { spark(l).lifeSpread = 800.0f; }},
        {"the emission rate -1 is outside", [&](LibraryDesc& l) { spark(l).rate = -1.0f; }},
        {"the speed is not a finite number", [&](LibraryDesc& l) { spark(l).speed = nan; }},
        {"gravity y 2e+06 is outside [-1e+06, 1e+06]", [&](LibraryDesc& l) { spark(l).gravityY = 2.0e6f; }},
        {"the direction spread 190 is outside [0, 180]", [&](LibraryDesc& l) { spark(l).directionSpread = 190.0f; }},
        {"frame u1 1.5 is outside [0, 1]", [&](LibraryDesc& l) { spark(l).u1 = 1.5f; }},
        {"atlas index 2 is not below the atlas count 2", [&](LibraryDesc& l) { spark(l).atlas = 2; }},
        {"a size -1 is outside", [&](LibraryDesc& l) { spark(l).sizes[1].size = -1.0f; }},
        {"key 2's position 0.25 comes before", [&](LibraryDesc& l) { spark(l).sizes[2].position = 0.25f; }},
        {"key 1's position 1.5 is outside [0, 1]", [&](LibraryDesc& l) { spark(l).colors[1].position = 1.5f; }},
        {"the colour key count 0 is outside 1..16", [&](LibraryDesc& l) { spark(l).colors.clear(); }},
        {"keep up to 21010 particles alive, more than 10000",
         [&](LibraryDesc& l)
         {
             spark(l).rate = 10000.0f;
             spark(l).life = 2000.0f;
         }},
        {"holds two entries named \"burst\"", [](LibraryDesc& l) { l.entries.push_back(l.entries[0]); }},
        {"is named \"..\"", [](LibraryDesc& l) { l.entries[1].name = ".."; }},
        {"an entry name is empty", [](LibraryDesc& l) { l.entries[1].name.clear(); }},
        {"an atlas image name holds a NUL byte", [](LibraryDesc& l) { l.atlases[0] = std::string("a\0b", 3); }},
        {"nests deeper than 16 folders",
         [](LibraryDesc& l)
         {
             for (int depth = 0; depth < 17; ++depth)
                 l.entries = {EntryDesc{"f", false, {}, l.entries}};
         }},
    };
    for (const Case& c : cases)
    {
        LibraryDesc library = FullLibrary();
        c.spoil(library);
        const std::string reason = Rejection(WriteParticleFile(library));
        EXPECT_NE(std::string::npos, reason.find(c.reason)) << "expected: " << c.reason << "\nactual: " << reason;
    }
}

TEST(ReaderTest, UnknownKindsAndFlagsAreRejected)
{
    // Offsets in a file of one atlas "a.png" whose root holds one emitter "e".
    constexpr std::size_t kKind = 16 + 4 + 6 + 4;
    constexpr std::size_t kEmitterFlags = kKind + 1 + 2;
    constexpr std::size_t kTypeFlags = kEmitterFlags + 4 * 5 + 4;
    struct Case
    {
        std::size_t offset;
        std::uint8_t value;
        const char* reason;
    };
    const Case cases[] = {
        {kKind, 3, "has kind 3, neither 1 (folder) nor 2 (emitter)"},
        {kEmitterFlags, 2, "the emitter flags have unknown bits set"},
        {kTypeFlags + 3, 0x80, "the particle type flags have unknown bits set"},
    };
    LibraryDesc library;
    library.atlases = {"a.png"};
    library.entries.push_back(EntryDesc{"e", true, MakeEmitter({Type(1.0f, 100.0f)}), {}});
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = WriteParticleFile(library);
        bytes[c.offset] = c.value;
        const std::string reason = Rejection(Reseal(bytes));
        EXPECT_NE(std::string::npos, reason.find(c.reason)) << "expected: " << c.reason << "\nactual: " << reason;
    }
}

TEST(ReaderTest, WriterRefusesNamesLongerThanAStringHolds)
{
    LibraryDesc library;
    library.atlases = {std::string(256, 'a')};
    EXPECT_TRUE(WriteParticleFile(library).empty());
    library.atlases = {std::string(255, 'a')};
    EXPECT_EQ("", Rejection(WriteParticleFile(library)));
}

} // namespace
