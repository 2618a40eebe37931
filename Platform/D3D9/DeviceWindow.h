#pragma once

// The seam between window handles and SDL windows. The device draws into the SDL window behind the
// handle that CreateDevice receives; the windowing layer answers which window that is.

#include "Platform/D3D9/Types.h"

struct SDL_Window;

namespace d3d9
{

/// Finds the SDL window behind a window handle, or null when the handle names none.
using WindowResolver = SDL_Window* (*)(HWND window);

/// Installs the resolver the devices use; null restores the default, which knows no window.
/// The window must have been created with SDL_WINDOW_OPENGL.
void SetWindowResolver(WindowResolver resolver);

/// The SDL window behind a handle through the installed resolver; null when unknown.
SDL_Window* ResolveWindow(HWND window);

} // namespace d3d9
