#pragma once

// What the stand-in keeps for each window of the process. Not part of the Win32 surface.

#include "Platform/Win32/InstanceLock.h"
#include "Platform/Win32/WindowTypes.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace win32::detail
{

/// A running timer of a window.
struct WindowTimer
{
    UINT_PTR id = 0;
    std::chrono::milliseconds interval{0};
    std::chrono::steady_clock::time_point due;
};

/// One window: its SDL window, class, state and placement.
struct WindowRecord
{
    HWND handle = nullptr;
    SDL_Window* sdl = nullptr;
    std::uint32_t sdlId = 0;
    std::wstring className;
    std::wstring title;
    WNDPROC proc = nullptr;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    DWORD style = 0;
    LONG_PTR userData = 0;
    RECT client{}; ///< the client area in screen coordinates
    RECT normal{}; ///< the outer rectangle while neither minimised nor maximised
    bool visible = false;
    bool minimised = false;
    bool maximised = false;
    bool needsPaint = false;
    bool pointerInside = false; ///< the pointer is over the client area, as SDL last reported
    bool destroying = false;
    std::vector<WindowTimer> timers;
    std::unique_ptr<InstanceLock> lock;
};

/// True when the style has a title bar and frame.
bool HasCaption(DWORD style);

/// The outer rectangle of a window with the style around a client rectangle.
RECT OuterFromClient(DWORD style, RECT client);

/// The client rectangle of a window with the style inside an outer rectangle.
RECT ClientFromOuter(DWORD style, RECT outer);

/// Width and height of a rectangle.
inline LONG Width(const RECT& rect)
{
    return rect.right - rect.left;
}
inline LONG Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace win32::detail
