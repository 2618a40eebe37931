#include "Platform/D3D9/TestHooks.h"

#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace d3d9
{

namespace
{

std::atomic<bool> gSoftwareS3tc{false};
std::atomic<DWORD> gRefusedProcessing{0};
std::mutex gCapsMutex;
std::optional<D3DCAPS9> gForcedCaps;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void LoseDevice(IDirect3DDevice9* device)
{
    if (device != nullptr)
        device->ForceLoss();
}

bool LastDrawWasScreenLinear(const IDirect3DDevice9* device)
{
    return device != nullptr && device->LastDrawWasScreenLinear();
}

bool LastDrawWasLayered(const IDirect3DDevice9* device)
{
    return device != nullptr && device->LastDrawWasLayered();
}

bool LastDrawSampledTexelCentres(const IDirect3DDevice9* device)
{
    return device != nullptr && device->LastDrawSampledTexelCentres();
}

bool LastDrawLeftBlendingOff(const IDirect3DDevice9* device)
{
    return device != nullptr && device->LastDrawLeftBlendingOff();
}

std::size_t TextureArrayCount(IDirect3DDevice9* device)
{
    return device != nullptr ? device->Arrays().Count() : 0;
}

std::size_t TextureArrayLayers(IDirect3DDevice9* device)
{
    return device != nullptr ? device->Arrays().Layers() : 0;
}

HRESULT ReadSurface(IDirect3DDevice9* device, IDirect3DSurface9* surface, std::vector<std::uint32_t>& pixels)
{
    if (device == nullptr || surface == nullptr || !device->ReadPixels(*surface, pixels))
        return D3DERR_INVALIDCALL;
    return D3D_OK;
}

void ForceSoftwareS3tc(bool forced)
{
    gSoftwareS3tc = forced;
}

bool IsSoftwareS3tcForced()
{
    return gSoftwareS3tc;
}

void RefuseVertexProcessing(DWORD flags)
{
    gRefusedProcessing = flags;
}

DWORD RefusedVertexProcessing()
{
    return gRefusedProcessing;
}

void ForceDeviceCaps(const D3DCAPS9* caps)
{
    std::lock_guard lock(gCapsMutex);
    gForcedCaps.reset();
    if (caps != nullptr)
        gForcedCaps = *caps;
}

bool ForcedDeviceCaps(D3DCAPS9& caps)
{
    std::lock_guard lock(gCapsMutex);
    if (!gForcedCaps)
        return false;
    caps = *gForcedCaps;
    return true;
}

} // namespace d3d9
