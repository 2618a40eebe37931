#include "Platform/Win32/Find.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/File.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using win32::DWORD;
using win32::HANDLE;
using win32::INVALID_HANDLE_VALUE;

using Listing = std::map<std::wstring, DWORD>; // name → attributes

/// Every entry a search yields; the last error of a failing start in error.
Listing Search(const std::wstring& pattern, DWORD& error)
{
    Listing listing;
    win32::WIN32_FIND_DATAW found = {};
    win32::SetLastError(win32::ERROR_SUCCESS);
    const HANDLE search = win32::FindFirstFileW(pattern.c_str(), &found);
    error = win32::GetLastError();
    if (search == INVALID_HANDLE_VALUE)
        return listing;
    do
        listing[found.cFileName] = found.dwFileAttributes;
    while (win32::FindNextFileW(search, &found));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_NO_MORE_FILES);
    EXPECT_TRUE(win32::FindClose(search));
    EXPECT_FALSE(win32::FindClose(search));
    return listing;
}

struct SearchCase
{
    const char* name;
    std::wstring pattern; // relative to the temporary folder
    Listing expected;
    DWORD error;
};

TEST(FindTest, SearchesMatchWildcardsAndExactNames)
{
    constexpr DWORD kDir = win32::FILE_ATTRIBUTE_DIRECTORY;
    constexpr DWORD kFile = win32::FILE_ATTRIBUTE_NORMAL;
    // clang-format off
    const std::vector<SearchCase> cases = {
        {"all", L"*",
         {{L".", kDir}, {L"..", kDir}, {L"a.txt", kFile}, {L"b.png", kFile}, {L"[x].txt", kFile},
          {L"sub", kDir}, {L"\u00E9.txt", kFile}},
         win32::ERROR_SUCCESS},
        {"extension", L"*.txt", {{L"a.txt", kFile}, {L"[x].txt", kFile}, {L"\u00E9.txt", kFile}},
         win32::ERROR_SUCCESS},
        {"one character", L"?.txt", {{L"a.txt", kFile}, {L"\u00E9.txt", kFile}}, win32::ERROR_SUCCESS},
        {"brackets are literal", L"[x]*", {{L"[x].txt", kFile}}, win32::ERROR_SUCCESS},
        {"inner folder", L"sub\\*.png", {{L"c.png", kFile}}, win32::ERROR_SUCCESS},
        {"exact file", L"sub/c.png", {{L"c.png", kFile}}, win32::ERROR_SUCCESS},
        {"exact folder", L"sub", {{L"sub", kDir}}, win32::ERROR_SUCCESS},
        {"exact, other case", L"A.txt", {}, win32::ERROR_FILE_NOT_FOUND},
        {"no match", L"*.zip", {}, win32::ERROR_FILE_NOT_FOUND},
        {"missing folder", L"nope/*", {}, win32::ERROR_PATH_NOT_FOUND},
        {"missing exact", L"nope.txt", {}, win32::ERROR_FILE_NOT_FOUND},
        {"missing exact folder", L"nope/a.txt", {}, win32::ERROR_PATH_NOT_FOUND},
        {"trailing separator", L"sub/", {}, win32::ERROR_FILE_NOT_FOUND},
    };
    // clang-format on
    const test::TempFolder folder;
    for (const char* file : {"a.txt", "b.png", "[x].txt", "sub/c.png", "\xC3\xA9.txt"})
        folder.WriteFile(file, "x");
    for (const SearchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DWORD error = 0;
        EXPECT_EQ(Search(folder.WidePath() + c.pattern, error), c.expected);
        EXPECT_EQ(error, c.error);
    }
}

TEST(FindTest, RelativeSearchUsesTheCurrentFolderAndBadHandlesFail)
{
    DWORD error = 0;
    EXPECT_EQ(Search(L"", error), Listing());
    EXPECT_EQ(error, win32::ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(Search(L".", error), (Listing{{L".", win32::FILE_ATTRIBUTE_DIRECTORY}}));

    win32::WIN32_FIND_DATAW found = {};
    EXPECT_FALSE(win32::FindNextFileW(INVALID_HANDLE_VALUE, &found));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_HANDLE);
    EXPECT_FALSE(win32::FindClose(nullptr));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_HANDLE);
}

} // namespace
