#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

constexpr int CSIDL_PERSONAL = 5; ///< the documents folder: $HOME
constexpr int CSIDL_APPDATA = 26; ///< the application-data folder: $XDG_DATA_HOME, else $HOME/.local/share

/// Writes the folder for csidl into path (MAX_PATH characters), decoded from UTF-8, terminated,
/// without trailing "/" (the root stays "/"). Returns S_OK; E_FAIL, with path emptied, when the
/// environment does not name the folder (the variables are unset or empty; a relative
/// $XDG_DATA_HOME counts as unset) or the folder is longer than MAX_PATH - 1 characters;
/// E_INVALIDARG for an unknown csidl or a null path. owner, token and flags are ignored.
HRESULT SHGetFolderPathW(HANDLE owner, int csidl, HANDLE token, DWORD flags, LPWSTR path);

namespace test
{
/// Test hook: while result is not S_OK, SHGetFolderPathW answers result for csidl (with path
/// emptied) whatever the environment says; S_OK restores the normal answer.
void SetFolderPathResult(int csidl, HRESULT result);
} // namespace test

} // namespace win32
