#pragma once

// Hooks for tests: what Linux does not produce by itself. Not part of the Win32 surface.

#include "Platform/Win32/Types.h"

namespace win32
{

/// Asks the window with this class and title to close, as the close button of a window
/// manager does: the window receives WM_SYSCOMMAND SC_CLOSE (and, passed on, WM_CLOSE). The
/// window may be one of this process or the window of another process of the user (reached
/// through its single-instance lock); there it arrives with that process's next message pump.
/// FALSE when no such window exists.
BOOL RequestClose(LPCWSTR className, LPCWSTR title);

/// While refuse is TRUE the displays refuse the full screen, as a window manager or a video
/// driver may: a window of this process asked to cover a display as the full screen (by
/// SetWindowPos) keeps the placement it had and the call fails with ERROR_ACCESS_DENIED.
void RefuseFullScreen(BOOL refuse);

/// While width and height are both above 0, every display reports a work area of that size
/// from its top-left corner (GetMonitorInfo's rcWork), as a larger monitor would: a window
/// with its frame can then fit beside a display as small as the offscreen one. 0 and 0 give
/// the displays their own work areas back.
void UseWorkArea(int width, int height);

} // namespace win32
