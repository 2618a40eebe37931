#pragma once

// Folder enumeration. A search names a path whose last component may hold the wildcards "*"
// (any run of characters) and "?" (any one character, not byte); every other character, "[" and "]"
// included, matches itself, case-sensitively. Entries of a listing come in the order the file
// system gives them, "." and ".." included, as on Windows.

#include "Platform/Win32/Types.h"

namespace win32
{

constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

/// One entry found by a search: FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL
/// for anything else (symbolic links are followed), and the entry's name without its folder.
struct WIN32_FIND_DATAW
{
    DWORD dwFileAttributes;
    WCHAR cFileName[MAX_PATH];
};

/// Starts a search and stores its first entry in findData. Returns the search handle, or
/// INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND when nothing matches (also for a path that
/// ends in a separator), ERROR_PATH_NOT_FOUND when the folder does not exist.
HANDLE FindFirstFileW(LPCWSTR fileName, WIN32_FIND_DATAW* findData);

/// Stores the search's next entry in findData. FALSE with ERROR_NO_MORE_FILES after the last
/// one, ERROR_INVALID_HANDLE for an unknown handle.
BOOL FindNextFileW(HANDLE findFile, WIN32_FIND_DATAW* findData);

/// Ends a search. FALSE with ERROR_INVALID_HANDLE for an unknown handle.
BOOL FindClose(HANDLE findFile);

} // namespace win32
