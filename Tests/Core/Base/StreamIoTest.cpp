#include "Core/Base/StreamIo.h"
#include "Core/Base/FrameStream.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

base::MemoryStream StreamOf(const std::string& bytes)
{
    return base::MemoryStream(bytes.data(), static_cast<unsigned>(bytes.size()));
}

struct WideCase
{
    const char* name;
    std::wstring text;
    std::string bytes;
};

TEST(StreamIoTest, WideStringsAreUtf16UnitsOnTheStream)
{
    using namespace std::string_literals;
    const std::vector<WideCase> cases = {
        {"three units", L"ab\u00E9", "\x03\0\0\0a\0b\0\xE9\0"s},
        {"empty", L"", "\0\0\0\0"s},
        {"surrogate pair", L"a\U0001F600", "\x03\0\0\0a\0\x3D\xD8\x00\xDE"s},
        {"lone surrogate", {0xDC00, L'z'}, "\x02\0\0\0\x00\xDCz\0"s},
    };
    for (const WideCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        base::MemoryStream stream;
        EXPECT_EQ(base::StreamWriteWString(stream, c.text), OB_OK);
        EXPECT_EQ(test::ReadAllBytes(stream), c.bytes);
        stream.Seek(0, base::SEEK_FROM_BEGIN);
        std::wstring read = L"old";
        EXPECT_EQ(base::StreamReadWString(stream, read), OB_OK);
        EXPECT_EQ(read, c.text);
        EXPECT_TRUE(stream.IsEof());
    }
}

TEST(StreamIoTest, NarrowStringsAndValues)
{
    using namespace std::string_literals;
    base::MemoryStream stream;
    EXPECT_EQ(base::StreamWriteU32(stream, 0x04030201u), OB_OK);
    EXPECT_EQ(base::StreamWriteU32(stream, 3), OB_OK);
    EXPECT_EQ(stream.Write("a\0c", 3), 3u);
    EXPECT_EQ(test::ReadAllBytes(stream), "\x01\x02\x03\x04\x03\0\0\0a\0c"s);

    stream.Seek(0, base::SEEK_FROM_BEGIN);
    std::uint32_t value = 0;
    std::string text;
    EXPECT_EQ(base::StreamReadU32(stream, value), OB_OK);
    EXPECT_EQ(value, 0x04030201u);
    EXPECT_EQ(base::StreamReadString(stream, text), OB_OK);
    EXPECT_EQ(text, "a\0c"s);
    EXPECT_EQ(base::StreamReadU32(stream, value), OB_FAIL); // nothing left
}

TEST(StreamIoTest, ReadAllTakesTheWholeStreamFromItsStart)
{
    using namespace std::string_literals;
    base::MemoryStream stream = StreamOf("ab\0c"s);
    stream.Seek(3, base::SEEK_FROM_BEGIN);
    std::string bytes = "old";
    EXPECT_EQ(base::StreamReadAll(stream, bytes), OB_OK);
    EXPECT_EQ(bytes, "ab\0c"s);
    base::MemoryStream empty;
    EXPECT_EQ(base::StreamReadAll(empty, bytes), OB_OK);
    EXPECT_EQ(bytes, "");
}

struct CorruptCase
{
    const char* name;
    std::string bytes;
    bool narrowReads; // the bytes still hold a whole narrow string
};

TEST(StreamIoTest, LengthsBeyondTheDataFailBeforeAnythingIsAllocated)
{
    using namespace std::string_literals;
    const std::vector<CorruptCase> cases = {
        {"no count", "\x03\0"s, false},
        {"count past the data", "\x05\0\0\0abcd"s, false},
        {"huge count", "\xFF\xFF\xFF\xFF"s + std::string(64, 'x'), false},
        {"count of 2 GiB units", "\xFF\xFF\xFF\x7F"s + std::string(64, 'x'), false},
        {"one byte short of two units", "\x02\0\0\0a\0b"s, true},
    };
    for (const CorruptCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        base::MemoryStream narrow = StreamOf(c.bytes);
        std::string text = "old";
        EXPECT_EQ(base::StreamReadString(narrow, text), c.narrowReads ? OB_OK : OB_FAIL);
        EXPECT_EQ(text.empty(), !c.narrowReads);
        base::MemoryStream wide = StreamOf(c.bytes);
        std::wstring wideText = L"old";
        EXPECT_EQ(base::StreamReadWString(wide, wideText), OB_FAIL);
        EXPECT_EQ(wideText, L"");
    }
}

TEST(StreamIoTest, ShortTransfersFail)
{
    using namespace std::string_literals;
    // A window that claims more bytes than its source holds: the read comes short.
    base::MemoryStream source = StreamOf("\x04\0\0\0a\0b\0c"s);
    base::FrameStream window(&source, false, 0, 100);
    std::wstring text;
    EXPECT_EQ(base::StreamReadWString(window, text), OB_FAIL);
    EXPECT_EQ(text, L"ab"); // the whole units that came

    std::string all = "old";
    EXPECT_EQ(base::StreamReadAll(window, all), OB_FAIL);
    EXPECT_EQ(all, "\x04\0\0\0a\0b\0c"s); // what came

    base::FrameStream readOnly(&source, false, 0, 4);
    EXPECT_EQ(base::StreamWriteWString(readOnly, L"x"), OB_FAIL);
    EXPECT_EQ(base::StreamWriteU32(readOnly, 1), OB_FAIL);
}

} // namespace
