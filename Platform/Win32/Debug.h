#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// Debugger output: writes the text as UTF-8 to stderr, unchanged (no line break added).
void OutputDebugStringW(LPCWSTR text);

} // namespace win32
