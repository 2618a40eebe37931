#include "Platform/Win32/TestHooks.h"

#include "Platform/Win32/InstanceLock.h"
#include "Platform/Win32/Messages.h"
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

} // namespace
