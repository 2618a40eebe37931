#include "Platform/Win32/Monitor.h"
#include "Platform/Win32/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<win32::HMONITOR> gMonitors;

win32::BOOL Collect(win32::HMONITOR monitor, win32::HDC, win32::RECT* rect, win32::LPARAM stopAfter)
{
    gMonitors.push_back(monitor);
    EXPECT_NE(rect, nullptr);
    return static_cast<int>(gMonitors.size()) < stopAfter ? win32::TRUE : win32::FALSE;
}

TEST(MonitorTest, TheOffscreenDisplayIsOnePrimaryMonitor)
{
    gMonitors.clear();
    ASSERT_TRUE(win32::EnumDisplayMonitors(nullptr, nullptr, &Collect, 100));
    ASSERT_EQ(gMonitors.size(), 1u);

    win32::MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(win32::GetMonitorInfoA(gMonitors[0], &info));
    EXPECT_EQ(info.rcMonitor.right - info.rcMonitor.left, 1024);
    EXPECT_EQ(info.rcMonitor.bottom - info.rcMonitor.top, 768);
    EXPECT_EQ(info.rcWork.bottom - info.rcWork.top, 768);
    EXPECT_EQ(info.dwFlags, win32::MONITORINFOF_PRIMARY);
}

TEST(MonitorTest, EnumerationStopsWhenTheCallbackSaysSoAndBadQueriesFail)
{
    gMonitors.clear();
    ASSERT_TRUE(win32::EnumDisplayMonitors(nullptr, nullptr, &Collect, 1));
    ASSERT_EQ(gMonitors.size(), 1u);

    win32::MONITORINFO info{};
    info.cbSize = 24;
    EXPECT_FALSE(win32::GetMonitorInfoA(gMonitors[0], &info));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_PARAMETER);
    info.cbSize = sizeof(info);
    EXPECT_FALSE(win32::GetMonitorInfoA(reinterpret_cast<win32::HMONITOR>(std::uintptr_t{9}), &info));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_MONITOR_HANDLE);
    EXPECT_FALSE(win32::GetMonitorInfoA(nullptr, &info));
}

} // namespace
