#pragma once

#include "Platform/D3D9/BufferResource.h"

namespace d3d9
{

/// An index buffer of 16- or 32-bit indices: locked to be written, drawn from once unlocked.
class IDirect3DIndexBuffer9 : public BufferResource
{
public:
    /// A zero-filled buffer of length bytes of indices in the format (INDEX16 or INDEX32).
    IDirect3DIndexBuffer9(IDirect3DDevice9& device, UINT length, bool dynamic, D3DFORMAT format, D3DPOOL pool)
        : BufferResource(device, length, dynamic, pool), mFormat(format)
    {
    }

    /// Bytes per index: 2 or 4.
    UINT IndexSize() const { return mFormat == D3DFMT_INDEX32 ? 4 : 2; }

private:
    D3DFORMAT mFormat;
};

} // namespace d3d9
