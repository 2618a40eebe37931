#include "Platform/D3D9/TestHooks.h"

#include "Platform/D3D9/Gl.h"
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

// ---- public operations ----

void LoseDevice(IDirect3DDevice9* device)
{
    if (device != nullptr)
        device->ForceLoss();
}

HRESULT ReadSurface(IDirect3DDevice9* device, IDirect3DSurface9* surface, std::vector<std::uint32_t>& pixels)
{
    if (device == nullptr || surface == nullptr || !device->MakeCurrent())
        return D3DERR_INVALIDCALL;
    pixels.assign(static_cast<std::size_t>(surface->Width()) * surface->Height(), 0);
    glBindTexture(GL_TEXTURE_2D, surface->GlTexture());
    glGetTexImage(GL_TEXTURE_2D, surface->GlLevel(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    return glGetError() == GL_NO_ERROR ? D3D_OK : D3DERR_INVALIDCALL;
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
