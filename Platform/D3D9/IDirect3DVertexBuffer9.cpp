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
    std::uint8_t* copy = CopyToWrite();
    if (!mUnitW || mStride == 0 || copy == nullptr)
        return;
    // What no lock has written is undefined: it reads w = 1 here, so that the check of the
    // uploads sees only what callers wrote (a caller often locks more than it fills).
    constexpr float kOne = 1.0f;
    for (std::uint64_t at = kWOffset; at + sizeof kOne <= length; at += mStride)
        std::memcpy(copy + at, &kOne, sizeof kOne);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool IDirect3DVertexBuffer9::HoldsUnitW(UINT stride) const
{
    return mUnitW && mStride != 0 && stride == mStride;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void IDirect3DVertexBuffer9::Written(UINT offset, UINT size, bool discarded)
{
    if (discarded)
        mUnitW = Device().ScreenLinearDraws();
    if (mStride == 0 || offset % mStride != 0 || size % mStride != 0)
        mUnitW = false; // vertices cut by the lock's edges are not looked at; stays so until a discard
}

void IDirect3DVertexBuffer9::Uploaded(UINT begin, UINT end)
{
    const std::uint8_t* bytes = Copy();
    if (!mUnitW || mStride == 0 || bytes == nullptr)
        return;
    // Each w once: in the upload that takes its last byte.
    constexpr UINT kWEnd = kWOffset + sizeof(float);
    const UINT first = begin < kWEnd ? 0 : (begin - kWEnd) / mStride + 1;
    for (std::uint64_t at = static_cast<std::uint64_t>(first) * mStride + kWOffset; at + sizeof(float) <= end;
         at += mStride)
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
