#include "Platform/D3D9/IDirect3D9.h"

#include "Platform/D3D9/DeviceWindow.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/Report.h"
#include "Platform/D3D9/TestHooks.h"

#include <SDL.h>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT IDirect3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode)
{
    if (adapter != D3DADAPTER_DEFAULT || mode == nullptr)
        return D3DERR_INVALIDCALL;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return D3DERR_NOTAVAILABLE;
    *mode = {static_cast<UINT>(desktop.w), static_cast<UINT>(desktop.h), static_cast<UINT>(desktop.refresh_rate),
             D3DFMT_X8R8G8B8};
    return D3D_OK;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                                 D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device)
{
    const DWORD processing =
        behaviorFlags & (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    const bool oneProcessing =
        processing == D3DCREATE_HARDWARE_VERTEXPROCESSING || processing == D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || parameters == nullptr || device == nullptr ||
        !oneProcessing)
        return D3DERR_INVALIDCALL;
    if ((processing & RefusedVertexProcessing()) != 0)
        return D3DERR_NOTAVAILABLE;
    SDL_Window* window = ResolveWindow(parameters->hDeviceWindow != nullptr ? parameters->hDeviceWindow : focusWindow);
    if (window == nullptr)
    {
        Report("CreateDevice: no SDL window is known for the device window");
        return D3DERR_INVALIDCALL;
    }
    return IDirect3DDevice9::Create(*this, window, *parameters, device);
}

HRESULT IDirect3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || caps == nullptr)
        return D3DERR_INVALIDCALL;
    if (!mHaveCaps)
        return D3DERR_NOTAVAILABLE;
    *caps = mCaps;
    return D3D_OK;
}

void IDirect3D9::RememberCaps(const D3DCAPS9& caps)
{
    mCaps = caps;
    mHaveCaps = true;
}

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION)
        return nullptr;
    return new IDirect3D9();
}

} // namespace d3d9
