#include "Platform/D3D9/DeviceWindow.h"

#include "Platform/Win32/Window.h"

#include <atomic>

namespace d3d9
{

namespace
{

std::atomic<WindowResolver> gResolver{&win32::detail::GetSdlWindow};

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void SetWindowResolver(WindowResolver resolver)
{
    gResolver = resolver != nullptr ? resolver : &win32::detail::GetSdlWindow;
}

SDL_Window* ResolveWindow(HWND window)
{
    const WindowResolver resolver = gResolver;
    if (window == nullptr)
        return nullptr;
    return resolver(window);
}

} // namespace d3d9
