#pragma once

// Folder and file operations by path. Paths are UTF-8 on disk and "\" is read as "/".

#include "Platform/Win32/Types.h"

#include <functional>

namespace win32
{

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

/// Creates one folder (its parent must exist). FALSE with ERROR_ALREADY_EXISTS when the name
/// exists, ERROR_PATH_NOT_FOUND when the parent does not. securityAttributes is ignored.
BOOL CreateDirectoryW(LPCWSTR pathName, void* securityAttributes);

/// Deletes a file. FALSE with ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND when the folder is
/// missing), ERROR_ACCESS_DENIED for a folder.
BOOL DeleteFileW(LPCWSTR fileName);

/// Renames a file or folder, also into another folder of the same file system. An existing
/// target is replaced only with MOVEFILE_REPLACE_EXISTING, else FALSE with ERROR_ALREADY_EXISTS;
/// the replacement is atomic. With MOVEFILE_WRITE_THROUGH the call returns only once the move
/// has reached the disk (the target's folder is synced). FALSE with ERROR_FILE_NOT_FOUND when the
/// source does not exist.
BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags);

/// Makes path the process's current folder. FALSE with ERROR_FILE_NOT_FOUND (or
/// ERROR_PATH_NOT_FOUND) when it does not exist, ERROR_DIRECTORY when it is not a folder.
BOOL SetCurrentDirectoryW(LPCWSTR pathName);

namespace test
{
/// Test hook: while set, MoveFileExW calls hook before it moves anything; when the hook returns
/// false the call fails with ERROR_ACCESS_DENIED and moves nothing (a crash or a refused rename).
void SetMoveFileHook(std::function<bool()> hook);
} // namespace test

} // namespace win32
