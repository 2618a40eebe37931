#include "Platform/Win32/Shell.h"

#include "Platform/Win32/Utf8.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

namespace win32
{

namespace
{

// Forced answers of the test hook, S_OK when none is set.
std::atomic<HRESULT> gForcedAppDataResult{S_OK};
std::atomic<HRESULT> gForcedPersonalResult{S_OK};

std::atomic<HRESULT>& ForcedResult(int csidl)
{
    return csidl == CSIDL_APPDATA ? gForcedAppDataResult : gForcedPersonalResult;
}

/// The variable's value; nothing when it is unset or empty.
std::optional<std::string> ReadVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

/// The path without its trailing run of "/"; the root stays "/".
std::string TrimTrailingSlashes(std::string path)
{
    const auto last = path.find_last_not_of('/');
    path.erase(last == std::string::npos ? 1 : last + 1);
    return path;
}

/// $XDG_DATA_HOME when it holds an absolute path (a relative one is ignored, as the XDG rules
/// say), else $HOME/.local/share.
std::optional<std::string> ApplicationDataFolder()
{
    if (const auto dataHome = ReadVariable("XDG_DATA_HOME"); dataHome && dataHome->front() == '/')
        return TrimTrailingSlashes(*dataHome);
    const auto home = ReadVariable("HOME");
    if (!home)
        return std::nullopt;
    const std::string base = TrimTrailingSlashes(*home);
    return (base == "/" ? std::string() : base) + "/.local/share";
}

std::optional<std::string> DocumentsFolder()
{
    const auto home = ReadVariable("HOME");
    if (!home)
        return std::nullopt;
    return TrimTrailingSlashes(*home);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT SHGetFolderPathW(HANDLE /*owner*/, int csidl, HANDLE /*token*/, DWORD /*flags*/, LPWSTR path)
{
    if (path == nullptr || (csidl != CSIDL_APPDATA && csidl != CSIDL_PERSONAL))
        return E_INVALIDARG;
    path[0] = L'\0';
    if (const HRESULT forced = ForcedResult(csidl); forced != S_OK)
        return forced;

    const auto folder = csidl == CSIDL_APPDATA ? ApplicationDataFolder() : DocumentsFolder();
    if (!folder)
        return E_FAIL;
    const std::wstring wide = detail::DecodeUtf8(*folder);
    if (wide.size() >= MAX_PATH)
        return E_FAIL;
    std::copy(wide.begin(), wide.end(), path);
    path[wide.size()] = L'\0';
    return S_OK;
}

void test::SetFolderPathResult(int csidl, HRESULT result)
{
    if (csidl == CSIDL_APPDATA || csidl == CSIDL_PERSONAL)
        ForcedResult(csidl) = result;
}

} // namespace win32
