#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// Stores the process arguments as main() received them (UTF-8; invalid sequences decode to
/// U+FFFD); GetCommandLineW rebuilds the command line from them. Called once by the stand-in's
/// main() before any other thread starts, and by tests.
void SetProcessArguments(int argc, const char* const* argv);

/// The command line of the process: every argument decoded from UTF-8, quoted so that
/// CommandLineToArgvW splits it back into exactly the stored arguments, program name first.
/// A quote in the program name cannot be written (it only switches quoting there) and is left
/// out. Empty until SetProcessArguments is called. Valid until the next SetProcessArguments.
LPWSTR GetCommandLineW();

/// Splits a command line by the Windows rules: the program name ends at the first space or
/// tab outside quotes (quotes only switch quoting, backslashes are plain); in later arguments
/// 2n backslashes and a quote give n backslashes and switch quoting, 2n + 1 give n backslashes
/// and a literal quote, and inside quotes "" is a literal quote. An empty line gives the
/// program's own path as the only entry. Returns an array of count strings, followed by a null
/// pointer, in one block to release with LocalFree; null with ERROR_INVALID_PARAMETER for a
/// null line or a null count.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count);

} // namespace win32
