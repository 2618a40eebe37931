#include "Platform/D3D9/DeviceWindow.h"

#include <atomic>

namespace d3d9
{

namespace
{

std::atomic<WindowResolver> gResolver{nullptr};

} // namespace

// ---- public operations ----

void SetWindowResolver(WindowResolver resolver)
{
    gResolver = resolver;
}

SDL_Window* ResolveWindow(HWND window)
{
    const WindowResolver resolver = gResolver;
    if (resolver == nullptr || window == nullptr)
        return nullptr;
    return resolver(window);
}

} // namespace d3d9
