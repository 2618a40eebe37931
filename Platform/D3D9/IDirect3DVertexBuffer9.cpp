#include "Platform/D3D9/IDirect3DVertexBuffer9.h"

#include "Platform/D3D9/FvfLayout.h"
#include "Platform/D3D9/IDirect3DDevice9.h"

#include <cstring>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction

IDirect3DVertexBuffer9::IDirect3DVertexBuffer9(IDirect3DDevice9& device, UINT length, DWORD fvf, bool dynamic,
                                               D3DPOOL pool)
    : BufferResource(device, length, dynamic, pool), mUnitW(device.ScreenLinearDraws())
{
    FvfLayout layout; // the position comes first, at offset 0
    if (fvf != 0 && DecodeFvf(fvf, layout) && layout.elements.front().components == 4)
        mStride = layout.stride;
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool IDirect3DVertexBuffer9::HoldsUnitW(UINT stride) const
{
    return mUnitW && mStride != 0 && stride == mStride;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void IDirect3DVertexBuffer9::Mapped(std::uint8_t* bytes, UINT offset, UINT size, bool discarded)
{
    // Discarded contents are undefined: they read w = 1 here, so that the check at the unlock
    // sees only what the caller wrote (a caller often locks more than it fills).
    if (!discarded || !Device().ScreenLinearDraws() || mStride == 0 || offset % mStride != 0)
        return;
    constexpr float kOne = 1.0f;
    for (UINT at = kWOffset; at + sizeof kOne <= size; at += mStride)
        std::memcpy(bytes + at, &kOne, sizeof kOne);
}

void IDirect3DVertexBuffer9::Written(const std::uint8_t* bytes, UINT offset, UINT size, bool discarded)
{
    if (discarded)
        mUnitW = Device().ScreenLinearDraws();
    if (!mUnitW)
        return; // stays so until a lock discards everything
    if (mStride == 0 || offset % mStride != 0 || size % mStride != 0)
    {
        mUnitW = false; // vertices cut by the lock's edges are not looked at
        return;
    }
    for (UINT at = kWOffset; at < size; at += mStride)
    {
        float w = 0.0f;
        std::memcpy(&w, bytes + at, sizeof w);
        if (w != 1.0f)
        {
            mUnitW = false;
            return;
        }
    }
}

} // namespace d3d9
