#pragma once

// Monitors: SDL's displays, in SDL's order; display 0 is the primary monitor.

#include "Platform/Win32/WindowTypes.h"

namespace win32
{

/// A monitor's rectangles.
struct MONITORINFO
{
    DWORD cbSize;   ///< sizeof(MONITORINFO), 40
    RECT rcMonitor; ///< the display's bounds
    RECT rcWork;    ///< the part not taken by panels and docks (SDL's usable bounds)
    DWORD dwFlags;  ///< MONITORINFOF_PRIMARY for the primary monitor
};

/// Called for each monitor; FALSE stops the enumeration.
using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HDC context, RECT* rect, LPARAM data);

constexpr DWORD MONITORINFOF_PRIMARY = 1;

/// Calls callback for every monitor with its bounds, until it returns FALSE. Returns TRUE; FALSE
/// with ERROR_NO_SYSTEM_RESOURCES when no display can be reached (SDL's video does not start).
/// The device context and clip rectangle are not used.
BOOL EnumDisplayMonitors(HDC context, const RECT* clip, MONITORENUMPROC callback, LPARAM data);

/// Fills info for the monitor. FALSE with ERROR_INVALID_PARAMETER when cbSize is not
/// sizeof(MONITORINFO), ERROR_INVALID_MONITOR_HANDLE for a monitor that does not exist.
BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);

} // namespace win32
