#include "Tests/Support/TestWindow.h"

#include "Platform/Win32/Messages.h"

#include <unistd.h>

#include <string>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum TestWindow::Create(bool windowed, unsigned width, unsigned height)
{
    static int serial = 0;
    const app::WindowSize client{static_cast<int>(width), static_cast<int>(height)};
    const app::WindowSize outer = windowed ? app::WindowWin32::GetWindowSizeForClient(client) : client;
    // Another process's window of the same class and title would take this one for a second
    // instance of itself.
    const std::wstring title = L"Test window " + std::to_wstring(::getpid()) + L"." + std::to_wstring(++serial);
    mWindow = std::make_unique<app::Window>(&mInput, false, false, true);
    if (mWindow->Create(app::WindowPoint{100, 50}, outer, client, windowed, title) != 0)
    {
        mWindow.reset();
        return OB_FAIL;
    }
    Pump();
    return OB_OK;
}

void TestWindow::Pump()
{
    if (!mWindow)
        return;
    win32::MSG msg{};
    for (int i = 0; i < 100 && win32::PeekMessageW(&msg, mWindow->GetHandle(), 0, 0, win32::PM_NOREMOVE); ++i)
        mWindow->Update(0.0f);
}

} // namespace test
