#include "Platform/Win32/FileSystem.h"

#include "Platform/Win32/Error.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using win32::DWORD;

/// Expects a failed call and the last error it left.
void ExpectFailure(win32::BOOL result, DWORD error)
{
    EXPECT_FALSE(result);
    EXPECT_EQ(win32::GetLastError(), error);
}

TEST(FileSystemTest, CreateDirectory)
{
    const test::TempFolder folder;
    const std::wstring root = folder.WidePath();
    EXPECT_TRUE(win32::CreateDirectoryW((root + L"new").c_str(), nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "new"));
    ExpectFailure(win32::CreateDirectoryW((root + L"new").c_str(), nullptr), win32::ERROR_ALREADY_EXISTS);
    ExpectFailure(win32::CreateDirectoryW((root + L"a/b").c_str(), nullptr), win32::ERROR_PATH_NOT_FOUND);
    ExpectFailure(win32::CreateDirectoryW(L"", nullptr), win32::ERROR_PATH_NOT_FOUND);
}

TEST(FileSystemTest, DeleteFile)
{
    const test::TempFolder folder;
    folder.WriteFile("sub/a.txt", "a");
    const std::wstring root = folder.WidePath();
    EXPECT_TRUE(win32::DeleteFileW((root + L"sub\\a.txt").c_str()));
    EXPECT_FALSE(folder.Exists("sub/a.txt"));
    ExpectFailure(win32::DeleteFileW((root + L"sub/a.txt").c_str()), win32::ERROR_FILE_NOT_FOUND);
    ExpectFailure(win32::DeleteFileW((root + L"nope/a.txt").c_str()), win32::ERROR_PATH_NOT_FOUND);
    ExpectFailure(win32::DeleteFileW((root + L"sub").c_str()), win32::ERROR_ACCESS_DENIED);
}

TEST(FileSystemTest, MoveFileReplacesOnlyWhenAsked)
{
    const test::TempFolder folder;
    folder.WriteFile("new.tmp", "new");
    folder.WriteFile("old.dat", "old");
    const std::wstring from = folder.WidePath("new.tmp");
    const std::wstring to = folder.WidePath("old.dat");

    ExpectFailure(win32::MoveFileExW(from.c_str(), to.c_str(), 0), win32::ERROR_ALREADY_EXISTS);
    EXPECT_EQ(folder.ReadFile("old.dat"), "old");
    EXPECT_TRUE(win32::MoveFileExW(from.c_str(), to.c_str(), win32::MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(folder.ReadFile("old.dat"), "new");
    EXPECT_FALSE(folder.Exists("new.tmp"));
    ExpectFailure(win32::MoveFileExW(from.c_str(), to.c_str(), win32::MOVEFILE_REPLACE_EXISTING),
                  win32::ERROR_FILE_NOT_FOUND);
}

TEST(FileSystemTest, MoveFileWriteThroughAndItsHook)
{
    const test::TempFolder folder;
    folder.WriteFile("new.tmp", "new");
    folder.WriteFile("old.dat", "old");
    const std::wstring from = folder.WidePath("new.tmp");
    const std::wstring to = folder.WidePath("old.dat");
    constexpr DWORD kFlags = win32::MOVEFILE_REPLACE_EXISTING | win32::MOVEFILE_WRITE_THROUGH;

    int calls = 0;
    win32::test::SetMoveFileHook([&] { return ++calls > 1; });
    ExpectFailure(win32::MoveFileExW(from.c_str(), to.c_str(), kFlags), win32::ERROR_ACCESS_DENIED);
    EXPECT_EQ(folder.ReadFile("old.dat"), "old");
    EXPECT_EQ(folder.ReadFile("new.tmp"), "new");
    EXPECT_TRUE(win32::MoveFileExW(from.c_str(), to.c_str(), kFlags));
    win32::test::SetMoveFileHook(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(folder.ReadFile("old.dat"), "new");
    EXPECT_FALSE(folder.Exists("new.tmp"));
}

TEST(FileSystemTest, SetCurrentDirectory)
{
    const test::TempFolder folder;
    folder.WriteFile("sub/a.txt", "a");
    const test::CurrentDirectoryGuard guard(folder.Path());
    EXPECT_TRUE(win32::SetCurrentDirectoryW(L"sub"));
    EXPECT_EQ(std::filesystem::current_path(), folder.Path() / "sub");
    ExpectFailure(win32::SetCurrentDirectoryW(L"nope"), win32::ERROR_FILE_NOT_FOUND);
    ExpectFailure(win32::SetCurrentDirectoryW(L"a.txt"), win32::ERROR_DIRECTORY);
    EXPECT_TRUE(win32::SetCurrentDirectoryW(L".."));
    EXPECT_EQ(std::filesystem::current_path(), folder.Path());
}

} // namespace
