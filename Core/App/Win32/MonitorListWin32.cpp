#include "Core/App/Win32/MonitorListWin32.h"

#include "Core/Base/LogSite.h"
#include "Platform/Win32/Monitor.h"

namespace app
{

namespace
{

/// Appends the monitor to the list that data points to; FALSE (ending the enumeration) when
/// its rectangles cannot be read.
win32::BOOL AddMonitor(win32::HMONITOR monitor, win32::HDC /*context*/, win32::RECT* /*rect*/, win32::LPARAM data)
{
    win32::MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!win32::GetMonitorInfoA(monitor, &info))
        return win32::FALSE;
    MonitorInfo record;
    record.x = info.rcMonitor.left;
    record.y = info.rcMonitor.top;
    record.width = info.rcMonitor.right - info.rcMonitor.left;
    record.height = info.rcMonitor.bottom - info.rcMonitor.top;
    record.workX = info.rcWork.left;
    record.workY = info.rcWork.top;
    record.workWidth = info.rcWork.right - info.rcWork.left;
    record.workHeight = info.rcWork.bottom - info.rcWork.top;
    record.primary = info.dwFlags == win32::MONITORINFOF_PRIMARY;
    reinterpret_cast<MonitorListWin32*>(data)->Add(record);
    return win32::TRUE;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool MonitorListWin32::Enumerate()
{
    mMonitors.clear();
    win32::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<win32::LPARAM>(this));
    if (!mMonitors.empty())
        return true;
    OB_LOG(L"No monitor is reported: the screen layout falls back to a default monitor\n");
    return false;
}

const MonitorInfo* MonitorListWin32::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &mMonitors[static_cast<std::size_t>(index)];
}

} // namespace app
