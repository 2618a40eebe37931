#pragma once

#include "Platform/D3D9/BufferResource.h"

namespace d3d9
{

/// A vertex buffer: locked to be written, drawn from once unlocked. The layout of its vertices
/// is the device's FVF at the draw.
class IDirect3DVertexBuffer9 : public BufferResource
{
public:
    /// A zero-filled buffer of length bytes.
    IDirect3DVertexBuffer9(IDirect3DDevice9& device, UINT length, bool dynamic, D3DPOOL pool)
        : BufferResource(device, length, dynamic, pool)
    {
    }
};

} // namespace d3d9
