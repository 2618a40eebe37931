#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// The handle of the program's own module for a null name (a fixed token); null with
/// ERROR_MOD_NOT_FOUND for any other name.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

/// As GetModuleHandleW, for a narrow name.
HMODULE GetModuleHandleA(LPCSTR moduleName);

/// Writes the full path of the running executable (/proc/self/exe) into buffer, terminated.
/// Returns the number of characters written without the terminator. When the buffer is too
/// small the path is cut, terminated, size is returned and the last error is
/// ERROR_INSUFFICIENT_BUFFER; when the path cannot be read, 0 with ERROR_FILE_NOT_FOUND. A
/// module other than null or the program's own gives 0 with ERROR_MOD_NOT_FOUND, a null buffer
/// with a non-zero size 0 with ERROR_INVALID_PARAMETER. Does not clear the last error on success.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

namespace test
{
/// Test hook: while set, GetModuleFileNameW fails as if the executable's path could not be read.
void SetModulePathUnavailable(bool unavailable);
} // namespace test

} // namespace win32
