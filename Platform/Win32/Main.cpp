#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Entry.h"
#include "Platform/Win32/Module.h"

// The process entry: keeps the arguments for GetCommandLineW and hands over to the program.
int main(int argc, char** argv)
{
    win32::SetProcessArguments(argc, argv);
    return win32::WinMain(win32::GetModuleHandleW(nullptr), nullptr, nullptr, 1);
}
