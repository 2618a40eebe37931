#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// The program's entry, defined by the program. The stand-in's main() stores the process
/// arguments (see SetProcessArguments) and calls it with the module's own handle.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

} // namespace win32
