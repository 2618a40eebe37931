#include "Platform/Win32/TestHooks.h"

#include "Platform/Win32/InstanceLock.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Monitor.h"
#include "Tests/Support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace
{

using test::RecordingWindow;

TEST(TestHooksTest, ACloseRequestReachesAWindowOfThisProcessAsTheCloseButtonWould)
{
    RecordingWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    RecordingWindow::PumpAll();
    window.Clear();

    EXPECT_TRUE(win32::RequestClose(L"RecordingWindow", window.Title().c_str()));
    RecordingWindow::PumpAll();
    const std::vector<test::Received> commands = window.CallsOf(win32::WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, win32::SC_CLOSE);
    EXPECT_EQ(window.CallsOf(win32::WM_CLOSE).size(), 1u);
    EXPECT_TRUE(window.IsDestroyed()) << "passed on, the close request destroys the window";
}

TEST(TestHooksTest, ACloseRequestTravelsToTheLockOfAnotherProcessesWindow)
{
    const std::wstring title = L"Test hooks " + std::to_wstring(::getpid());
    EXPECT_FALSE(win32::RequestClose(L"ApplicationWindow", title.c_str())) << "nobody holds the window";

    win32::detail::InstanceLock holder;
    ASSERT_TRUE(holder.Hold(win32::detail::InstanceLock::NameFor(L"ApplicationWindow", title)));
    EXPECT_TRUE(win32::RequestClose(L"ApplicationWindow", title.c_str()));
    EXPECT_EQ(holder.TakeRequests(), std::vector<int>{win32::detail::InstanceLock::kCloseRequest});
}

TEST(TestHooksTest, AWorkAreaOfItsOwnIsReportedByEveryDisplayUntilTakenBack)
{
    const auto work = []
    {
        win32::HMONITOR monitor = nullptr;
        const auto first = [](win32::HMONITOR found, win32::HDC, win32::RECT*, win32::LPARAM data) -> win32::BOOL
        {
            *reinterpret_cast<win32::HMONITOR*>(data) = found;
            return win32::FALSE;
        };
        EXPECT_TRUE(win32::EnumDisplayMonitors(nullptr, nullptr, first, reinterpret_cast<win32::LPARAM>(&monitor)));
        win32::MONITORINFO info{};
        info.cbSize = sizeof(info);
        EXPECT_TRUE(win32::GetMonitorInfoA(monitor, &info));
        EXPECT_EQ(info.rcMonitor.bottom - info.rcMonitor.top, 768) << "the display itself stays";
        return info.rcWork;
    };
    win32::UseWorkArea(1280, 900);
    const win32::RECT larger = work();
    EXPECT_EQ(larger.right - larger.left, 1280);
    EXPECT_EQ(larger.bottom - larger.top, 900);
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{1280, 0}, std::pair{0, 900}})
    {
        win32::UseWorkArea(width, height);
        const win32::RECT own = work();
        EXPECT_EQ(own.bottom - own.top, 768) << width << " x " << height;
    }
}

} // namespace
