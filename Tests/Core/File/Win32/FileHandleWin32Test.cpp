#include "Core/File/Win32/FileHandleWin32.h"
#include "Core/File/FileStream.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using file::FileHandleWin32;

struct OpenCase
{
    const char* name;
    int access;
    int disposition;
    bool opens;
    bool reads;
    bool writes;
};

TEST(FileHandleWin32Test, AccessAndDispositionCodes)
{
    const std::vector<OpenCase> cases = {
        {"read, existing", file::FILE_ACCESS_READ, file::FILE_OPEN_EXISTING, true, true, false},
        {"write, existing", file::FILE_ACCESS_WRITE, file::FILE_OPEN_EXISTING, true, false, true},
        {"read and write", file::FILE_ACCESS_READ_WRITE, file::FILE_OPEN_EXISTING, true, true, true},
        {"unknown access", 7, file::FILE_OPEN_EXISTING, true, false, false},
        {"create always", file::FILE_ACCESS_WRITE, file::FILE_CREATE_ALWAYS, true, false, true},
        {"create new over a file", file::FILE_ACCESS_WRITE, file::FILE_CREATE_NEW, false, false, false},
        {"unknown disposition", file::FILE_ACCESS_READ, 3, false, false, false},
    };
    for (const OpenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        folder.WriteFile("a.txt", "abc");
        FileHandleWin32 handle;
        EXPECT_EQ(handle.Open(folder.WidePath("a.txt"), c.access, c.disposition), c.opens ? 0 : 1);
        EXPECT_EQ(handle.IsOpen(), c.opens);
        EXPECT_EQ(handle.GetName(), folder.WidePath("a.txt"));
        char buffer[4] = {};
        unsigned count = 99;
        EXPECT_EQ(handle.Read(buffer, 1, &count), c.reads ? 0 : 1);
        EXPECT_EQ(count, c.reads ? 1u : 99u);
        count = 99;
        EXPECT_EQ(handle.Write("z", 1, &count), c.writes ? 0 : 1);
        EXPECT_EQ(count, c.writes ? 1u : 99u);
        EXPECT_EQ(handle.Close(), c.opens ? 0 : 1);
        EXPECT_EQ(handle.GetName(), c.opens ? L"" : folder.WidePath("a.txt"));
    }
}

TEST(FileHandleWin32Test, SeekKeepsThePositionWhenTheMoveFails)
{
    const test::TempFolder folder;
    folder.WriteFile("a.txt", "0123456789");
    FileHandleWin32 handle;
    EXPECT_EQ(handle.Seek(3, 0), 0u); // closed
    ASSERT_EQ(handle.Open(folder.WidePath("a.txt"), file::FILE_ACCESS_READ, file::FILE_OPEN_EXISTING), 0);
    EXPECT_EQ(handle.Seek(3, 0), 3u);
    EXPECT_EQ(handle.Seek(-5, 0), 3u);
    EXPECT_EQ(handle.Seek(-5, 1), 3u);
    EXPECT_EQ(handle.Seek(2, 1), 5u);
    EXPECT_EQ(handle.Seek(-1, 9), 9u); // any other origin counts from the end
    EXPECT_EQ(handle.GetSize(), 10u);
    EXPECT_EQ(handle.Close(), 0);
    EXPECT_EQ(handle.Close(), 1);
}

TEST(FileHandleWin32Test, SizesBeyondThirtyTwoBits)
{
    const test::TempFolder folder;
    folder.WriteFile("big.bin", "");
    std::filesystem::resize_file(folder.Path() / "big.bin", (5ull << 30) + 7); // sparse: no disk used
    file::FileStream stream;
    ASSERT_EQ(stream.GetHandle().Open(folder.WidePath("big.bin"), file::FILE_ACCESS_READ, file::FILE_OPEN_EXISTING), 0);
    EXPECT_EQ(stream.GetHandle().GetSize(), (5ull << 30) + 7);
    EXPECT_EQ(stream.GetSize(), (1u << 30) + 7); // the stream model is 32-bit: the low part
}

TEST(FileStreamTest, WritesReadsAndFailsSoftlyWhenNotOpen)
{
    const test::TempFolder folder;
    file::FileStream failed;
    EXPECT_EQ(failed.GetHandle().Open(folder.WidePath("none.txt"), file::FILE_ACCESS_READ, file::FILE_OPEN_EXISTING),
              1);
    char buffer[8] = {};
    EXPECT_EQ(failed.GetSize(), 0u);
    EXPECT_EQ(failed.Read(buffer, 8), 0u);
    EXPECT_EQ(failed.Write("x", 1), 0u);
    EXPECT_EQ(failed.Seek(4, base::SEEK_FROM_BEGIN), 0u);
    EXPECT_FALSE(failed.IsEof());

    {
        file::FileStream writer;
        ASSERT_EQ(writer.GetHandle().Open(folder.WidePath("a.txt"), file::FILE_ACCESS_WRITE, file::FILE_CREATE_NEW), 0);
        EXPECT_EQ(writer.Write("hello", 5), 5u);
        EXPECT_EQ(writer.GetSize(), 5u);
    } // closed by the destructor
    file::FileStream reader;
    ASSERT_EQ(reader.GetHandle().Open(folder.WidePath("a.txt"), file::FILE_ACCESS_READ, file::FILE_OPEN_EXISTING), 0);
    EXPECT_EQ(reader.Seek(1, base::SEEK_FROM_BEGIN), 1u);
    EXPECT_EQ(reader.Read(buffer, 8), 4u);
    EXPECT_EQ(std::string(buffer, 4), "ello");
    EXPECT_EQ(reader.Read(buffer, 8), 0u);
    EXPECT_FALSE(reader.IsEof());
    EXPECT_EQ(reader.Write("x", 1), 0u);
}

} // namespace
