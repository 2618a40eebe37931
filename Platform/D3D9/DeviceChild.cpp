#include "Platform/D3D9/DeviceChild.h"

#include "Platform/D3D9/IDirect3DDevice9.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DeviceChild::DeviceChild(IDirect3DDevice9& device) : mDevice(device)
{
    mDevice.AddRef();
}

DeviceChild::~DeviceChild()
{
    mDevice.Forget(this);
    mDevice.Release();
}

} // namespace d3d9
