#include "Platform/Win32/File.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Find.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using win32::DWORD;
using win32::HANDLE;
using win32::INVALID_HANDLE_VALUE;

constexpr DWORD kReadWrite = win32::GENERIC_READ | win32::GENERIC_WRITE;
constexpr DWORD kShare = win32::FILE_SHARE_READ | win32::FILE_SHARE_WRITE;
constexpr DWORD kUntouched = 0xDEAD;

HANDLE Open(const std::wstring& name, DWORD access, DWORD disposition)
{
    return win32::CreateFileW(name.c_str(), access, kShare, nullptr, disposition, 0, nullptr);
}

std::string ReadAll(HANDLE file, DWORD size)
{
    std::string bytes(size, '\0');
    DWORD read = 0;
    EXPECT_TRUE(win32::ReadFile(file, bytes.data(), size, &read, nullptr));
    bytes.resize(read);
    return bytes;
}

struct OpenCase
{
    const char* name;
    std::string path; // relative to the temporary folder
    DWORD access;
    DWORD disposition;
    bool opens;
    DWORD lastError;
};

TEST(FileTest, CreateFileAnswersEachDispositionAsWin32)
{
    const std::vector<OpenCase> cases = {
        {"open existing", "old.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, true, win32::ERROR_SUCCESS},
        {"open missing", "none.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, false, win32::ERROR_FILE_NOT_FOUND},
        {"open in a missing folder", "nope/a.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, false,
         win32::ERROR_PATH_NOT_FOUND},
        {"open below a file", "old.txt/a.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, false,
         win32::ERROR_PATH_NOT_FOUND},
        {"new file", "new.txt", win32::GENERIC_WRITE, win32::CREATE_NEW, true, win32::ERROR_SUCCESS},
        {"new over existing", "old.txt", win32::GENERIC_WRITE, win32::CREATE_NEW, false, win32::ERROR_FILE_EXISTS},
        {"always, missing", "fresh.txt", win32::GENERIC_WRITE, win32::CREATE_ALWAYS, true, win32::ERROR_SUCCESS},
        {"always, existing", "old.txt", win32::GENERIC_WRITE, win32::CREATE_ALWAYS, true, win32::ERROR_ALREADY_EXISTS},
        {"unknown disposition", "old.txt", win32::GENERIC_READ, 0, false, win32::ERROR_INVALID_PARAMETER},
        {"folder", "dir", win32::GENERIC_READ, win32::OPEN_EXISTING, false, win32::ERROR_ACCESS_DENIED},
        {"folder for writing", "dir", win32::GENERIC_WRITE, win32::CREATE_ALWAYS, false, win32::ERROR_ACCESS_DENIED},
        {"backslashes", "dir\\in.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, true, win32::ERROR_SUCCESS},
        {"other case", "OLD.txt", win32::GENERIC_READ, win32::OPEN_EXISTING, false, win32::ERROR_FILE_NOT_FOUND},
    };
    for (const OpenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        folder.WriteFile("old.txt", "old bytes");
        folder.WriteFile("dir/in.txt", "in");
        win32::SetLastError(kUntouched);
        const HANDLE file = Open(folder.WidePath(c.path), c.access, c.disposition);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        EXPECT_EQ(win32::GetLastError(), c.lastError);
        if (file != INVALID_HANDLE_VALUE)
        {
            EXPECT_TRUE(win32::CloseHandle(file));
        }
    }
}

TEST(FileTest, NamesAreUtf8OnDiskAndCreateAlwaysTruncates)
{
    const test::TempFolder folder;
    folder.WriteFile("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80.txt", "0123456789");
    const std::wstring name = folder.WidePath() + L"\u00E9t\u00E9 \U0001F600.txt";

    HANDLE file = Open(name, win32::GENERIC_READ, win32::OPEN_EXISTING);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadAll(file, 20), "0123456789");
    EXPECT_TRUE(win32::CloseHandle(file));

    file = Open(name, win32::GENERIC_WRITE, win32::CREATE_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(win32::GetFileSize(file, nullptr), 0u);
    EXPECT_TRUE(win32::CloseHandle(file));
}

TEST(FileTest, ReadWriteAndFilePointer)
{
    const test::TempFolder folder;
    const HANDLE file = Open(folder.WidePath("a.bin"), kReadWrite, win32::CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);

    DWORD written = 0;
    EXPECT_TRUE(win32::WriteFile(file, "hello world", 11, &written, nullptr));
    EXPECT_EQ(written, 11u);
    DWORD high = 7;
    EXPECT_EQ(win32::GetFileSize(file, &high), 11u);
    EXPECT_EQ(high, 0u);

    EXPECT_EQ(win32::SetFilePointer(file, 6, nullptr, win32::FILE_BEGIN), 6u);
    EXPECT_EQ(ReadAll(file, 10), "world");
    EXPECT_EQ(ReadAll(file, 10), ""); // at the end: TRUE with nothing read

    EXPECT_EQ(win32::SetFilePointer(file, -3, nullptr, win32::FILE_END), 8u);
    win32::SetLastError(win32::ERROR_SUCCESS);
    EXPECT_EQ(win32::SetFilePointer(file, -20, nullptr, win32::FILE_CURRENT), win32::INVALID_SET_FILE_POINTER);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(win32::SetFilePointer(file, 0, nullptr, win32::FILE_CURRENT), 8u); // unchanged
    EXPECT_EQ(win32::SetFilePointer(file, 0, nullptr, 7), win32::INVALID_SET_FILE_POINTER);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_PARAMETER);

    // Past the end: a write there fills the gap with zeros.
    EXPECT_EQ(win32::SetFilePointer(file, 14, nullptr, win32::FILE_BEGIN), 14u);
    EXPECT_TRUE(win32::WriteFile(file, "!", 1, nullptr, nullptr));
    EXPECT_EQ(win32::GetFileSize(file, nullptr), 15u);
    EXPECT_TRUE(win32::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile("a.bin"), std::string("hello world\0\0\0!", 15));
}

TEST(FileTest, SetFilePointerWithHighPart)
{
    const test::TempFolder folder;
    const HANDLE file = Open(folder.WidePath("a.bin"), kReadWrite, win32::CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    win32::LONG high = 1; // 4 GiB + 16: the pointer may pass the end of the file
    EXPECT_EQ(win32::SetFilePointer(file, 16, &high, win32::FILE_BEGIN), 16u);
    EXPECT_EQ(high, 1);
    high = -1; // the 64-bit distance -4 from the current position
    EXPECT_EQ(win32::SetFilePointer(file, -4, &high, win32::FILE_CURRENT), 12u);
    EXPECT_EQ(high, 1);
    // Without a high part the position must fit in 32 bits.
    EXPECT_EQ(win32::SetFilePointer(file, 0, nullptr, win32::FILE_CURRENT), win32::INVALID_SET_FILE_POINTER);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(win32::CloseHandle(file));
}

TEST(FileTest, AccessIsCheckedPerHandle)
{
    const test::TempFolder folder;
    folder.WriteFile("a.txt", "abc");
    const std::wstring name = folder.WidePath("a.txt");
    char buffer[4] = {};
    DWORD count = 9;

    const HANDLE reader = Open(name, win32::GENERIC_READ, win32::OPEN_EXISTING);
    EXPECT_FALSE(win32::WriteFile(reader, "x", 1, &count, nullptr));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_ACCESS_DENIED);
    EXPECT_EQ(count, 0u);

    const HANDLE writer = Open(name, win32::GENERIC_WRITE, win32::OPEN_EXISTING);
    EXPECT_FALSE(win32::ReadFile(writer, buffer, 1, &count, nullptr));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_ACCESS_DENIED);

    // Without access the handle still answers its size and moves its pointer.
    const HANDLE none = Open(name, 0, win32::OPEN_EXISTING);
    ASSERT_NE(none, INVALID_HANDLE_VALUE);
    EXPECT_EQ(win32::GetFileSize(none, nullptr), 3u);
    EXPECT_EQ(win32::SetFilePointer(none, 2, nullptr, win32::FILE_BEGIN), 2u);
    EXPECT_FALSE(win32::ReadFile(none, buffer, 1, &count, nullptr));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_ACCESS_DENIED);

    for (HANDLE file : {reader, writer, none})
        EXPECT_TRUE(win32::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile("a.txt"), "abc");
}

TEST(FileTest, UnknownHandlesFailWithInvalidHandle)
{
    const test::TempFolder folder;
    folder.WriteFile("a.txt", "abc");
    const HANDLE file = Open(folder.WidePath("a.txt"), win32::GENERIC_READ, win32::OPEN_EXISTING);
    ASSERT_TRUE(win32::CloseHandle(file));

    win32::WIN32_FIND_DATAW found = {};
    const HANDLE search = win32::FindFirstFileW(folder.WidePath("*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);

    char buffer[4] = {};
    DWORD count = 0;
    for (HANDLE handle : {file, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr), search})
    {
        win32::SetLastError(win32::ERROR_SUCCESS);
        EXPECT_FALSE(win32::CloseHandle(handle));
        EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_HANDLE);
        EXPECT_FALSE(win32::ReadFile(handle, buffer, 1, &count, nullptr));
        EXPECT_FALSE(win32::WriteFile(handle, buffer, 1, &count, nullptr));
        EXPECT_EQ(win32::GetFileSize(handle, nullptr), win32::INVALID_FILE_SIZE);
        EXPECT_EQ(win32::SetFilePointer(handle, 0, nullptr, win32::FILE_BEGIN), win32::INVALID_SET_FILE_POINTER);
        EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_HANDLE);
        win32::SetLastError(win32::ERROR_SUCCESS);
        EXPECT_FALSE(win32::FlushFileBuffers(handle));
        EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_HANDLE);
    }
    EXPECT_TRUE(win32::FindClose(search));
}

TEST(FileTest, FlushNeedsWriteAccess)
{
    const test::TempFolder folder;
    const HANDLE writer = Open(folder.WidePath("a.txt"), win32::GENERIC_WRITE, win32::CREATE_ALWAYS);
    DWORD count = 0;
    ASSERT_TRUE(win32::WriteFile(writer, "abc", 3, &count, nullptr));
    EXPECT_TRUE(win32::FlushFileBuffers(writer));
    EXPECT_EQ(folder.ReadFile("a.txt"), "abc");
    EXPECT_TRUE(win32::CloseHandle(writer));

    const HANDLE reader = Open(folder.WidePath("a.txt"), win32::GENERIC_READ, win32::OPEN_EXISTING);
    win32::SetLastError(win32::ERROR_SUCCESS);
    EXPECT_FALSE(win32::FlushFileBuffers(reader));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_ACCESS_DENIED);
    EXPECT_TRUE(win32::CloseHandle(reader));
}

TEST(FileTest, ReadHookRunsBeforeEachRead)
{
    const test::TempFolder folder;
    folder.WriteFile("a.txt", "abc");
    const HANDLE file = Open(folder.WidePath("a.txt"), win32::GENERIC_READ, win32::OPEN_EXISTING);
    int calls = 0;
    win32::test::SetReadFileHook(
        [&]
        {
            if (calls++ == 0)
                folder.WriteFile("a.txt", "abcdef");
        });
    EXPECT_EQ(ReadAll(file, 10), "abcdef");
    win32::test::SetReadFileHook(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(win32::CloseHandle(file));
}

} // namespace
