#pragma once

#include "Platform/Win32/WindowTypes.h"

namespace win32
{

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

/// A timer's callback (the stand-in supports only timers without one).
using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, DWORD time);

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;   ///< lParam: the client area's new screen position
constexpr UINT WM_SIZE = 0x0005;   ///< wParam: SIZE_*; lParam: the client size
constexpr UINT WM_ENABLE = 0x000A; ///< wParam: enabled
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYOPEN = 0x0013; ///< 0 refuses to restore a minimised window
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_ACTIVATEAPP = 0x001C; ///< wParam: the application is now active
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_DISPLAYCHANGE = 0x007E;
constexpr UINT WM_KEYDOWN = 0x0100; ///< wParam: virtual key; lParam: key data (below)
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;       ///< wParam: a character typed with the last key-down
constexpr UINT WM_SYSKEYDOWN = 0x0104; ///< a key pressed while Alt is held (Ctrl is not), Alt or F10
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112; ///< wParam: SC_*
constexpr UINT WM_TIMER = 0x0113;      ///< wParam: the timer's id
constexpr UINT WM_MOUSEMOVE = 0x0200;  ///< lParam: client coordinates (16-bit signed x, y)
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;  ///< wParam high word: the signed delta; lParam: SCREEN coordinates
constexpr UINT WM_XBUTTONDOWN = 0x020B; ///< wParam high word: XBUTTON1 or XBUTTON2
constexpr UINT WM_XBUTTONUP = 0x020C;
constexpr UINT WM_XBUTTONDBLCLK = 0x020D;

constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr int WHEEL_DELTA = 120; ///< one notch of the mouse wheel
constexpr WORD XBUTTON1 = 1;
constexpr WORD XBUTTON2 = 2;
constexpr WORD HTCLIENT = 1;            ///< WM_SETCURSOR: the cursor is over the client area
constexpr UINT USER_TIMER_MINIMUM = 10; ///< shorter timer intervals are raised to this

// Key data of the key messages (lParam): bits 0-15 repeat count (1), bits 16-23 the key's SDL
// scan code, bit 24 extended key, bit 29 Alt held, bit 30 the key was down before, bit 31 the
// key is being released.

/// Takes at most one message for the window (null: any window of the thread) within the range
/// (0, 0: all) into msg; with PM_REMOVE it leaves the queue and the keyboard state follows it.
/// Pending system events (SDL's) are translated into messages first. Input and posted messages
/// come in their order; a run of mouse moves is one WM_MOUSEMOVE with the latest position.
/// When nothing else is pending, a window that needs painting gives WM_PAINT (until BeginPaint),
/// then a due timer gives one WM_TIMER. Returns FALSE when nothing is pending, and with
/// ERROR_INVALID_WINDOW_HANDLE for a window that does not exist (or no longer).
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);

/// For a key-down taken last from the queue that typed characters, puts WM_CHAR (WM_SYSCHAR
/// for a system key) for each at the head of the queue, once. Returns TRUE for key messages.
BOOL TranslateMessage(const MSG* msg);

/// Calls the window procedure of the message's window. Returns what the procedure returned, 0
/// for a window that does not exist.
LRESULT DispatchMessageW(const MSG* msg);

/// The default handling: WM_SYSKEYDOWN of F4 with Alt held sends WM_SYSCOMMAND SC_CLOSE,
/// which sends WM_CLOSE, which destroys the window; WM_PAINT validates the window; WM_SETCURSOR
/// over the client area sets the class cursor, when the class has one; WM_QUERYOPEN allows
/// restoring; anything else returns 0.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Starts (or restarts) the window's timer id: a WM_TIMER every interval milliseconds (at least
/// USER_TIMER_MINIMUM), produced when the queue is otherwise empty. Returns id; 0 for a window
/// that does not exist (ERROR_INVALID_WINDOW_HANDLE), a null window, an id of 0 or a callback
/// (ERROR_INVALID_PARAMETER).
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC callback);

} // namespace win32
