#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// The calling thread's last error code.
DWORD GetLastError();

/// Sets the calling thread's last error code.
void SetLastError(DWORD error);

} // namespace win32
