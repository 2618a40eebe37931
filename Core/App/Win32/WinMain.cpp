#include "Core/App/Application.h"
#include "Platform/Win32/Com.h"
#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Entry.h"
#include "Platform/Win32/Memory.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

/// The command-line arguments without the program name.
std::vector<std::wstring> ReadArguments()
{
    std::vector<std::wstring> arguments;
    int count = 0;
    win32::LPWSTR* list = win32::CommandLineToArgvW(win32::GetCommandLineW(), &count);
    if (list == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.emplace_back(list[i]);
    win32::LocalFree(list);
    return arguments;
}

} // namespace

namespace win32
{

// The program entry: creates the application through the game's factory, pre-initialises it
// and runs the main loop. A missing application or a failed pre-initialisation ends the program
// with 1 (the reason is on stderr); a normal end returns the application's exit code.
int WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*showCommand*/)
{
    win32::CoInitialize(nullptr);
    std::vector<std::wstring> arguments = ReadArguments();
    app::Application* application = app::Application::Instance();
    if (application == nullptr)
    {
        std::fputs("Start-up failed: the game's factory created no application\n", stderr);
        return 1;
    }
    application->SetArguments(std::move(arguments));
    if (application->InitPlatform() != 0)
        return 1;
    application->Run();
    win32::CoUninitialize();
    return application->GetExitCode();
}

} // namespace win32
