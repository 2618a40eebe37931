#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// Stores the process arguments as main() received them (UTF-8); GetCommandLineW rebuilds
/// the command line from them. Called once by the stand-in's main() and by tests.
void SetProcessArguments(int argc, const char* const* argv);

/// The command line of the process: every argument decoded from UTF-8, quoted so that
/// CommandLineToArgvW splits it back into exactly the stored arguments, program name first.
LPWSTR GetCommandLineW();

/// Splits a command line by the Windows rules (quotes, backslashes before quotes, doubled
/// quotes). Returns an array of count strings in one block to release with LocalFree, or
/// null when the arguments are invalid (null count).
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count);

} // namespace win32
