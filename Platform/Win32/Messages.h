#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// Opaque window handle.
using HWND = struct WindowToken*;

/// A point in pixels.
struct POINT
{
    LONG x;
    LONG y;
};

/// One queued message.
struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

/// Takes at most one message for the window (null: any window of the thread) within the
/// range (0, 0: all) from the queue into msg. Returns FALSE when none is pending.
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);

/// Produces character messages for key messages. Returns TRUE when it produced one.
BOOL TranslateMessage(const MSG* msg);

/// Calls the window procedure of the message's window. Returns what the procedure returned.
LRESULT DispatchMessageW(const MSG* msg);

} // namespace win32
