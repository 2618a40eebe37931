#include "Platform/Win32/Shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Variable = std::optional<std::string>; // nothing: unset

/// Sets or unsets an environment variable for the test's lifetime and restores it afterwards.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const Variable& value) : mName(name)
    {
        if (const char* old = std::getenv(name))
            mOld = old;
        Apply(value);
    }
    ~ScopedVariable() { Apply(mOld); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const Variable& value) const
    {
        if (value)
            setenv(mName, value->c_str(), 1);
        else
            unsetenv(mName);
    }

    const char* mName;
    Variable mOld;
};

struct FolderCase
{
    Variable dataHome;
    Variable home;
    int csidl;
    win32::HRESULT result;
    std::wstring path;
};

void ExpectFolder(const FolderCase& c)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedVariable home("HOME", c.home);
    std::vector<wchar_t> path(win32::MAX_PATH, L'#');
    EXPECT_EQ(win32::SHGetFolderPathW(nullptr, c.csidl, nullptr, 0, path.data()), c.result);
    EXPECT_EQ(std::wstring(path.data()), c.path);
}

std::string LongHome(std::size_t length)
{
    std::string home(length, 'a');
    home[0] = '/';
    return home;
}

TEST(ShellTest, ApplicationDataFolderFollowsXdgRules)
{
    using win32::CSIDL_APPDATA;
    const std::vector<FolderCase> cases = {
        {"/data/x", "/home/u", CSIDL_APPDATA, win32::S_OK, L"/data/x"},
        {"/data/x", std::nullopt, CSIDL_APPDATA, win32::S_OK, L"/data/x"},
        {"/data/x//", "/home/u", CSIDL_APPDATA, win32::S_OK, L"/data/x"},
        {std::nullopt, "/home/u", CSIDL_APPDATA, win32::S_OK, L"/home/u/.local/share"},
        {"", "/home/u", CSIDL_APPDATA, win32::S_OK, L"/home/u/.local/share"},
        {"relative/data", "/home/u", CSIDL_APPDATA, win32::S_OK, L"/home/u/.local/share"},
        {std::nullopt, "/home/u/", CSIDL_APPDATA, win32::S_OK, L"/home/u/.local/share"},
        {std::nullopt, "/", CSIDL_APPDATA, win32::S_OK, L"/.local/share"},
        {std::nullopt, "/home/j\xC3\xBCrgen", CSIDL_APPDATA, win32::S_OK, L"/home/j\u00FCrgen/.local/share"},
        {std::nullopt, std::nullopt, CSIDL_APPDATA, win32::E_FAIL, L""},
        {"", "", CSIDL_APPDATA, win32::E_FAIL, L""},
        {"relative/data", std::nullopt, CSIDL_APPDATA, win32::E_FAIL, L""},
    };
    for (const auto& c : cases)
        ExpectFolder(c);
}

TEST(ShellTest, DocumentsFolderIsHome)
{
    using win32::CSIDL_PERSONAL;
    const std::vector<FolderCase> cases = {
        {"/data/x", "/home/u", CSIDL_PERSONAL, win32::S_OK, L"/home/u"},
        {std::nullopt, "/home/u/", CSIDL_PERSONAL, win32::S_OK, L"/home/u"},
        {std::nullopt, "/", CSIDL_PERSONAL, win32::S_OK, L"/"},
        {std::nullopt, "//", CSIDL_PERSONAL, win32::S_OK, L"/"},
        {"/data/x", std::nullopt, CSIDL_PERSONAL, win32::E_FAIL, L""},
        {"/data/x", "", CSIDL_PERSONAL, win32::E_FAIL, L""},
    };
    for (const auto& c : cases)
        ExpectFolder(c);
}

TEST(ShellTest, FolderMustLeaveRoomForTerminator)
{
    const std::string fits = LongHome(win32::MAX_PATH - 1);
    const std::string tooLong = LongHome(win32::MAX_PATH);
    const std::vector<FolderCase> cases = {
        {std::nullopt, fits, win32::CSIDL_PERSONAL, win32::S_OK, std::wstring(fits.begin(), fits.end())},
        {std::nullopt, tooLong, win32::CSIDL_PERSONAL, win32::E_FAIL, L""},
        {std::nullopt, fits, win32::CSIDL_APPDATA, win32::E_FAIL, L""},
    };
    for (const auto& c : cases)
        ExpectFolder(c);
}

TEST(ShellTest, InvalidRequestsAreRejected)
{
    const ScopedVariable home("HOME", "/home/u");
    wchar_t path[win32::MAX_PATH] = L"untouched";
    EXPECT_EQ(win32::SHGetFolderPathW(nullptr, 0, nullptr, 0, path), win32::E_INVALIDARG);
    EXPECT_STREQ(path, L"untouched");
    EXPECT_EQ(win32::SHGetFolderPathW(nullptr, win32::CSIDL_APPDATA, nullptr, 0, nullptr), win32::E_INVALIDARG);
}

TEST(ShellTest, ForcedResultOverridesTheEnvironmentUntilCleared)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    const ScopedVariable home("HOME", "/home/u");
    for (const win32::HRESULT forced : {win32::E_FAIL, win32::S_FALSE, win32::E_INVALIDARG})
    {
        win32::test::SetFolderPathResult(win32::CSIDL_APPDATA, forced);
        wchar_t path[win32::MAX_PATH] = L"untouched";
        EXPECT_EQ(win32::SHGetFolderPathW(nullptr, win32::CSIDL_APPDATA, nullptr, 0, path), forced);
        EXPECT_STREQ(path, L"");
        EXPECT_EQ(win32::SHGetFolderPathW(nullptr, win32::CSIDL_PERSONAL, nullptr, 0, path), win32::S_OK)
            << "only the forced folder fails";
    }
    win32::test::SetFolderPathResult(win32::CSIDL_APPDATA, win32::S_OK);
    ExpectFolder({std::nullopt, "/home/u", win32::CSIDL_APPDATA, win32::S_OK, L"/home/u/.local/share"});
}

} // namespace
