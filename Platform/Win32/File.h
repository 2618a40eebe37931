#pragma once

// File handles over POSIX file descriptors. Paths are UTF-8 on disk, "\" is read as "/", and
// names are case-sensitive. Share modes are accepted and not enforced.

#include "Platform/Win32/Types.h"

#include <functional>

namespace win32
{

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;

constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;

constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

/// Opens or creates a file. desiredAccess combines GENERIC_READ and GENERIC_WRITE (0 opens for
/// neither: size and position only). creationDisposition: CREATE_NEW fails with
/// ERROR_FILE_EXISTS on an existing file; CREATE_ALWAYS creates or truncates, the last error
/// being ERROR_ALREADY_EXISTS when the file existed and 0 otherwise; OPEN_EXISTING fails with
/// ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND when the folder is missing) and sets 0 on success.
/// Any other disposition fails with ERROR_INVALID_PARAMETER; a folder fails with
/// ERROR_ACCESS_DENIED. shareMode, securityAttributes, flags and templateFile are ignored.
/// Returns the handle, or INVALID_HANDLE_VALUE.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);

/// Reads up to toRead bytes at the file pointer and advances it; fewer only at the end of the
/// file (0 there, with TRUE). The count is stored in *read when read is not null. FALSE with
/// ERROR_INVALID_HANDLE for an unknown handle, ERROR_ACCESS_DENIED without read access.
/// overlapped must be null.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, DWORD* read, void* overlapped);

/// Writes toWrite bytes at the file pointer and advances it; the file grows as needed. The
/// count is stored in *written when written is not null. FALSE with ERROR_INVALID_HANDLE,
/// ERROR_ACCESS_DENIED without write access, ERROR_DISK_FULL when the disk is full (the bytes
/// that fitted are written and counted). overlapped must be null.
BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped);

/// Moves the file pointer by distance from method's origin (FILE_BEGIN, FILE_CURRENT, FILE_END)
/// and returns the low 32 bits of the new position. With distanceHigh the distance is the
/// 64-bit value high:low and *distanceHigh receives the new position's high part; without it,
/// distance is a signed 32-bit value and a position above 32 bits fails. A position before
/// the start fails with ERROR_NEGATIVE_SEEK; positions past the end are allowed. Failure
/// returns INVALID_SET_FILE_POINTER and leaves the pointer where it was. The last error is left
/// untouched on success.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD moveMethod);

/// The file's size: the low 32 bits, the high ones in *sizeHigh when given. INVALID_FILE_SIZE
/// with ERROR_INVALID_HANDLE for an unknown handle. The last error is left untouched on success.
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);

/// Writes the file's buffered data and metadata through to the disk. FALSE with
/// ERROR_INVALID_HANDLE for an unknown handle, ERROR_ACCESS_DENIED without write access.
BOOL FlushFileBuffers(HANDLE file);

/// Closes a file handle. FALSE with ERROR_INVALID_HANDLE when it is not an open file handle
/// (closed already, a find handle, INVALID_HANDLE_VALUE).
BOOL CloseHandle(HANDLE object);

namespace test
{
/// Test hook: while set, ReadFile calls hook before it reads (a test can change the file then).
void SetReadFileHook(std::function<void()> hook);
} // namespace test

} // namespace win32
