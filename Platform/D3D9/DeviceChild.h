#pragma once

#include "Platform/D3D9/IUnknown.h"

namespace d3d9
{

class IDirect3DDevice9;

/// An object a device created: it holds a reference to its device (so the device and its OpenGL
/// context outlive it) and, when it dies, the device forgets every binding of it.
class DeviceChild : public IUnknown
{
public:
    /// The device that created the object.
    IDirect3DDevice9& Device() const { return mDevice; }

protected:
    /// Takes a reference to the device.
    explicit DeviceChild(IDirect3DDevice9& device);
    /// Unbinds the object from the device, then drops the device reference.
    ~DeviceChild() override;

private:
    IDirect3DDevice9& mDevice;
};

} // namespace d3d9
