#include "Core/Base/FrameStream.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace
{

/// A read-only source of a given size whose byte at position p is p & 0xFF, counting the calls
/// it receives; reads yield nothing once starved is set.
class SpyStream : public base::Stream
{
public:
    explicit SpyStream(unsigned size, bool* deleted = nullptr) : mSize(size), mDeleted(deleted) {}
    ~SpyStream() override
    {
        if (mDeleted != nullptr)
            *mDeleted = true;
    }

    unsigned GetSize() const override { return mSize; }
    unsigned Read(void* buffer, unsigned size) override
    {
        ++reads;
        largestRead = std::max(largestRead, size);
        if (starved)
            return 0;
        const unsigned count = std::min(size, mSize - mPosition);
        auto* bytes = static_cast<unsigned char*>(buffer);
        for (unsigned i = 0; i < count; ++i)
            bytes[i] = static_cast<unsigned char>((mPosition + i) & 0xFF);
        mPosition += count;
        return count;
    }
    unsigned Write(const void*, unsigned) override { return 0; }
    unsigned Seek(int offset, int origin) override
    {
        ++seeks;
        mPosition = ClampedSeek(mPosition, mSize, offset, origin);
        return mPosition;
    }

    int reads = 0;
    int seeks = 0;
    unsigned largestRead = 0;
    bool starved = false;

private:
    unsigned mSize;
    unsigned mPosition = 0;
    bool* mDeleted;
};

std::string Counting(unsigned from, unsigned count)
{
    std::string bytes;
    for (unsigned i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>((from + i) & 0xFF));
    return bytes;
}

TEST(StreamTest, MemoryStreamWritePastTheEndGrowsToExactlyTheNeededSize)
{
    const std::string start = "0123456789ab";
    base::MemoryStream stream(start.data(), 12);
    EXPECT_EQ(stream.Seek(10, base::SEEK_FROM_BEGIN), 10u);
    EXPECT_EQ(stream.Write("VWXYZ", 5), 5u);
    EXPECT_EQ(stream.GetSize(), 15u);
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(test::ReadAllBytes(stream), "0123456789VWXYZ");

    char buffer[8] = {};
    stream.Seek(12, base::SEEK_FROM_BEGIN);
    EXPECT_EQ(stream.Read(buffer, 8), 3u);
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    EXPECT_EQ(stream.Write(buffer, 0), 0u);
}

TEST(StreamTest, MemoryStreamResizeKeepsOrDropsTheContent)
{
    base::MemoryStream stream("abcdef", 6);
    stream.Seek(0, base::SEEK_FROM_END);
    stream.Resize(3, true);
    EXPECT_EQ(stream.Seek(0, base::SEEK_FROM_CURRENT), 3u); // the position is cut
    EXPECT_EQ(test::ReadAllBytes(stream), "abc");
    stream.Resize(5, false);
    EXPECT_EQ(stream.GetSize(), 5u);
    stream.Resize(0, true);
    EXPECT_EQ(stream.GetSize(), 0u);
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(stream.Write("xy", 2), 2u);
    EXPECT_EQ(test::ReadAllBytes(stream), "xy");
}

TEST(StreamTest, SeekClampsToTheDataOnMemoryAndFrameStreams)
{
    struct SeekCase
    {
        int offset;
        int origin;
        unsigned expected;
    };
    const std::vector<SeekCase> cases = {
        {-5, base::SEEK_FROM_BEGIN, 0},  {17, base::SEEK_FROM_BEGIN, 10},  {4, base::SEEK_FROM_BEGIN, 4},
        {3, base::SEEK_FROM_CURRENT, 7}, {-9, base::SEEK_FROM_CURRENT, 0}, {0, base::SEEK_FROM_END, 10},
        {-2, base::SEEK_FROM_END, 8},    {1, base::SEEK_FROM_END, 10},     {-1, 9, 9}, // other origins: the end
    };
    base::MemoryStream memory("0123456789", 10);
    SpyStream source(100);
    base::FrameStream frame(&source, false, 50, 10);
    for (base::Stream* stream : {static_cast<base::Stream*>(&memory), static_cast<base::Stream*>(&frame)})
    {
        stream->Seek(4, base::SEEK_FROM_BEGIN);
        for (const SeekCase& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.offset) + " from " + std::to_string(c.origin));
            EXPECT_EQ(stream->Seek(c.offset, c.origin), c.expected);
            EXPECT_EQ(stream->IsEof(), c.expected == 10);
        }
    }
}

TEST(StreamTest, FrameStreamReadsItsWindowAndSharesTheSource)
{
    SpyStream source(100);
    base::FrameStream first(&source, false, 10, 6);
    base::FrameStream second(&source, false, 90, 20); // reaches past the source's end
    char buffer[32] = {};
    EXPECT_EQ(first.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), Counting(10, 4));
    EXPECT_EQ(second.Read(buffer, 32), 10u); // short at the source's end
    EXPECT_EQ(std::string(buffer, 10), Counting(90, 10));
    EXPECT_EQ(first.Read(buffer, 32), 2u); // the source is repositioned for each read
    EXPECT_EQ(std::string(buffer, 2), Counting(14, 2));
    EXPECT_TRUE(first.IsEof());
    EXPECT_EQ(first.Write("x", 1), 0u);

    const int seeks = source.seeks;
    const int reads = source.reads;
    base::FrameStream empty(&source, false, 10, 0);
    EXPECT_EQ(empty.Read(buffer, 32), 0u);
    EXPECT_EQ(first.Read(buffer, 32), 0u);
    EXPECT_EQ(source.seeks, seeks); // nothing to read: the source is not touched
    EXPECT_EQ(source.reads, reads);
}

TEST(StreamTest, FrameStreamReachesWindowsPastTwoGigabytes)
{
    SpyStream source(0xFFFFFFF0u);
    base::FrameStream frame(&source, false, 3000000000u, 0xFFFFFFF0u - 3000000000u);
    char buffer[8] = {};
    frame.Seek(-8, base::SEEK_FROM_END);
    EXPECT_EQ(frame.Read(buffer, 8), 8u);
    EXPECT_EQ(std::string(buffer, 8), Counting(0xFFFFFFE8u, 8));

    base::FrameStream beyond(&source, false, 0xFFFFFFFFu, 8); // would pass 32 bits
    EXPECT_EQ(beyond.Read(buffer, 8), 0u);
}

TEST(StreamTest, FrameStreamDeletesOnlyAnOwnedSource)
{
    bool deleted = false;
    auto* source = new SpyStream(10, &deleted);
    {
        base::FrameStream borrowed(source, false, 0, 10);
    }
    EXPECT_FALSE(deleted);
    {
        base::FrameStream owner(source, true, 0, 10);
    }
    EXPECT_TRUE(deleted);
}

struct CopyCase
{
    const char* name;
    unsigned sourceSize;
    unsigned startAt;
    unsigned count;
    std::string expected;
};

TEST(StreamTest, CopyFromTakesTheAskedBytesInChunks)
{
    const std::vector<CopyCase> cases = {
        {"nothing asked", 20, 5, 0, ""},
        {"part", 20, 5, 6, Counting(5, 6)},
        {"more than is left", 20, 16, 10, Counting(16, 4)},
        {"whole source from its first byte", 20, 9, base::Stream::kWholeStream, Counting(0, 20)},
        {"several chunks", 2621440, 0, base::Stream::kWholeStream, Counting(0, 2621440)},
    };
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpyStream source(c.sourceSize);
        source.Seek(static_cast<int>(c.startAt), base::SEEK_FROM_BEGIN);
        base::MemoryStream target;
        target.CopyFrom(&source, c.count);
        EXPECT_EQ(test::ReadAllBytes(target), c.expected);
        EXPECT_LE(source.largestRead, 1024u * 1024u);
    }
}

TEST(StreamTest, CopyFromStopsWhenTheSourceYieldsNothing)
{
    SpyStream source(5000000);
    source.starved = true; // says 5,000,000 bytes, gives none
    base::MemoryStream target;
    target.CopyFrom(&source, base::Stream::kWholeStream);
    EXPECT_EQ(target.GetSize(), 0u);
    EXPECT_EQ(source.reads, 1);
}

} // namespace
