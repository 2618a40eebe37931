#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// Releases a block that a stand-in call allocated for the caller (CommandLineToArgvW).
/// Returns null on success.
HLOCAL LocalFree(HLOCAL memory);

} // namespace win32
