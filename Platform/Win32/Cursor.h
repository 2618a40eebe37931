#pragma once

// The mouse cursor: its position, its shape over the program's windows and the capture.

#include "Platform/Win32/WindowTypes.h"

namespace win32
{

/// The system's arrow cursor.
inline const LPCSTR IDC_ARROW = reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(32512));

/// The pointer's position in screen coordinates, as of the last pointer event translated from
/// the system (the window's client origin plus the event's position); before the first, where
/// the system had it when the first window was made. Always TRUE for a non-null point.
BOOL GetCursorPos(POINT* point);

/// Shows the cursor over the program's windows (the arrow for the arrow cursor), or hides it
/// for null. Returns the cursor set before.
HCURSOR SetCursor(HCURSOR cursor);

/// The shared arrow cursor for (null, IDC_ARROW); null with ERROR_RESOURCE_NAME_NOT_FOUND for
/// any other cursor.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

/// Stops capturing the mouse (SDL_CaptureMouse). Always TRUE.
BOOL ReleaseCapture();

} // namespace win32
