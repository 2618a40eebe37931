#pragma once

#include "Platform/D3D9/IUnknown.h"

namespace d3d9
{

class IDirect3DDevice9;

/// The Direct3D object: the one adapter (the desktop) and the devices on it.
class IDirect3D9 : public IUnknown
{
public:
    IDirect3D9() = default;

    /// The desktop's display mode (adapter 0); D3DERR_NOTAVAILABLE without a display.
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode);

    /// Makes a device (adapter 0, the hardware device) drawing into the SDL window behind the
    /// presentation parameters' device window, or behind focusWindow when that is null (see
    /// DeviceWindow.h). The behaviour flags must ask for hardware or software vertex processing;
    /// both run the same way here. The parameters are completed as the device takes them.
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device);

    /// The hardware device's capabilities, as read from the OpenGL context of the device created
    /// last; D3DERR_NOTAVAILABLE before any device was created.
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps);

    /// Keeps the capabilities of a new device (the devices report them).
    void RememberCaps(const D3DCAPS9& caps);

private:
    ~IDirect3D9() override = default;

    D3DCAPS9 mCaps{};
    bool mHaveCaps = false;
};

/// Makes the Direct3D object; null unless sdkVersion is D3D_SDK_VERSION.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);

} // namespace d3d9
