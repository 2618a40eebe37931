#pragma once

// Types shared by the windowing calls of the stand-in: handles, points, rectangles and the
// window procedure.

#include "Platform/Win32/Types.h"

namespace win32
{

/// Opaque window handle. Handles are never reused within a process.
using HWND = struct WindowToken*;

/// Opaque handle of a cursor.
using HCURSOR = struct CursorToken*;

/// Opaque handle of an icon.
using HICON = struct IconToken*;

/// Opaque handle of a brush (only the system colours exist).
using HBRUSH = struct BrushToken*;

/// Opaque handle of a menu (none exist).
using HMENU = struct MenuToken*;

/// Opaque handle of a device context (only the one BeginPaint gives out exists).
using HDC = struct DeviceContextToken*;

/// Opaque handle of a monitor.
using HMONITOR = struct MonitorToken*;

/// A signed integer as wide as a pointer.
using LONG_PTR = std::intptr_t;

/// An unsigned integer as wide as a pointer.
using UINT_PTR = std::uintptr_t;

/// A registered class's atom (0: failure).
using ATOM = WORD;

/// A point in pixels.
struct POINT
{
    LONG x;
    LONG y;
};

/// A rectangle in pixels: left and top inside, right and bottom just outside.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

/// A window procedure.
using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The low 16 bits of a value.
constexpr WORD LOWORD(std::uintptr_t value)
{
    return static_cast<WORD>(value & 0xFFFF);
}

/// Bits 16 to 31 of a value.
constexpr WORD HIWORD(std::uintptr_t value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}

/// Packs two 16-bit values into an lParam (low, high).
constexpr LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>(static_cast<WORD>(low)) |
                               (static_cast<std::uint32_t>(static_cast<WORD>(high)) << 16));
}

/// Packs two 16-bit values into a wParam (low, high).
constexpr WPARAM MAKEWPARAM(int low, int high)
{
    return static_cast<WPARAM>(MAKELPARAM(low, high));
}

constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_NO_SYSTEM_RESOURCES = 1450;
constexpr DWORD ERROR_INVALID_MONITOR_HANDLE = 1461;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

} // namespace win32
