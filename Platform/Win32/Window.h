#pragma once

// Window classes and windows. Each window is one SDL window; its client area is the SDL
// window, and a captioned window's outer rectangle adds a fixed frame around it (see
// AdjustWindowRect). A window without a caption that covers a whole display is shown as SDL's
// borderless desktop full screen. Every call runs on the main thread.

#include "Platform/Win32/WindowTypes.h"

struct SDL_Window;

namespace win32
{

/// A window class.
struct WNDCLASSEXW
{
    UINT cbSize; ///< sizeof(WNDCLASSEXW)
    UINT style;  ///< CS_*
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor; ///< set over the client area by DefWindowProcW's WM_SETCURSOR
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};

/// What BeginPaint hands out.
struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint; ///< the client area
};

/// A window's show state and normal placement.
struct WINDOWPLACEMENT
{
    UINT length;
    UINT flags;
    UINT showCmd; ///< SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED or SW_SHOWNORMAL
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition; ///< the outer rectangle when neither minimised nor maximised, in screen coordinates
};

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008; ///< the second click of a double click gives WM_*BUTTONDBLCLK
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;

constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u; ///< a title bar and a frame
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000u;

constexpr int GWL_STYLE = -16;
constexpr int GWLP_USERDATA = -21;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_RESTORE = 9;

constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;

inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-2));

constexpr int COLOR_WINDOW = 5;

/// A resource named by its number.
inline LPCSTR MAKEINTRESOURCEA(WORD id)
{
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}

/// Registers a window class; its procedure, style and cursor serve every window of the class.
/// Returns a non-zero atom; 0 with ERROR_CLASS_ALREADY_EXISTS for a name already registered,
/// ERROR_INVALID_PARAMETER for a wrong size, no name or no procedure.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);

/// Creates a hidden window of a registered class with its outer rectangle at (x, y, width,
/// height). Sends WM_CREATE (-1 from the procedure destroys the window and fails the call),
/// then WM_SIZE and WM_MOVE, to the class's procedure before it returns. The window holds the
/// single-instance lock of its class and title (see FindWindowW). Returns null with
/// ERROR_CANNOT_FIND_WND_CLASS for an unknown class, ERROR_NO_SYSTEM_RESOURCES (the reason on
/// stderr) when no SDL window can be made. Extended style, parent, menu, instance and parameter
/// are not used.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter);

/// Sends WM_DESTROY to the window, then closes it: its queued messages, timers and lock go.
/// FALSE with ERROR_INVALID_WINDOW_HANDLE for a window that does not exist.
BOOL DestroyWindow(HWND window);

/// The first window with this class and title (null: any): one of this process, else the
/// window of another process of the same user that holds the class and title's lock (a Unix
/// socket); for that one only ShowWindow works, and SW_RESTORE restores and raises it in its own
/// process. Null when there is none.
HWND FindWindowW(LPCWSTR className, LPCWSTR title);

/// SW_HIDE hides the window; SW_SHOW and SW_SHOWNORMAL show it (SW_SHOWNORMAL also restores
/// it); SW_RESTORE asks WM_QUERYOPEN when it is minimised (0 keeps it so), restores it (WM_SIZE),
/// shows and raises it. Returns whether it was visible before.
BOOL ShowWindow(HWND window, int command);

/// Sends WM_PAINT when the window needs painting. FALSE for a window that does not exist.
BOOL UpdateWindow(HWND window);

/// Marks the window painted; fills paint with the client area. Null for a window that does not exist.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);

/// Ends painting. Always TRUE.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

/// GWL_STYLE: stores the style, which takes effect at the next SetWindowPos. Returns the
/// previous value; 0 with ERROR_INVALID_INDEX for any other index (pointer-sized values go
/// through SetWindowLongPtrW).
LONG SetWindowLongW(HWND window, int index, LONG value);

/// GWLP_USERDATA: stores a pointer-sized value for the window's owner. Returns the previous
/// value; 0 with ERROR_INVALID_INDEX for any other index.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);

/// GWLP_USERDATA: the stored value (0 until set, and for a window that does not exist).
LONG_PTR GetWindowLongPtrW(HWND window, int index);

/// Moves the window's outer rectangle to (x, y, width, height) and applies its style: caption
/// and frame, or the borderless desktop full screen when it has no caption and covers a
/// display. Sends WM_MOVE and WM_SIZE when the client area moved or changed size.
/// SWP_SHOWWINDOW shows it; HWND_TOP without SWP_NOZORDER raises it (no window is ever topmost).
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

/// Raises the window and asks for the input focus. FALSE for a window that does not exist.
BOOL SetForegroundWindow(HWND window);

/// The window's show state and normal outer rectangle.
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);

/// Grows a client rectangle into the outer rectangle of a window with the style: a captioned
/// style adds a frame of 3 pixels on each side and a title bar of 23 pixels above. Menus do
/// not exist.
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);

/// Turns a point in the window's client coordinates into screen coordinates.
BOOL ClientToScreen(HWND window, POINT* point);

/// The window under the point: a visible window of this process that the pointer is over (as
/// SDL last reported) and whose outer rectangle holds the point; null otherwise.
HWND WindowFromPoint(POINT point);

/// The program has no icon resources: null with ERROR_RESOURCE_NAME_NOT_FOUND.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);

namespace detail
{
/// The SDL window of a window of this process, for the other stand-in layers; null when none.
SDL_Window* GetSdlWindow(HWND window);
} // namespace detail

} // namespace win32
