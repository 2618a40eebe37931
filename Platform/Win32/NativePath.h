#pragma once

// Paths and errors of the stand-in's file calls. Not part of the Win32 surface.

#include "Platform/Win32/Types.h"

#include <string>

namespace win32::detail
{

/// The POSIX path of a Win32 path: UTF-8, every "\" turned into "/". Empty for null.
std::string ToNativePath(LPCWSTR path);

/// The Win32 error code for errno value error of a call on path. A missing entry is
/// ERROR_FILE_NOT_FOUND when its folder exists and ERROR_PATH_NOT_FOUND when it does not.
DWORD ErrorFromErrno(int error, const std::string& path);

/// Sets the thread's last error from errno value error of a call on path.
void SetLastErrorFromErrno(int error, const std::string& path);

} // namespace win32::detail
