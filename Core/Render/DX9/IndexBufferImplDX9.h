#pragma once

#include "Core/Render/DX9/BufferImplDX9.h"
#include "Core/Render/IndexBufferImpl.h"
#include "Platform/D3D9/IDirect3DIndexBuffer9.h"

namespace render
{

/// An index buffer of 16-bit or 32-bit indices on the Direct3D 9 device.
class IndexBufferImplDX9 : public BufferImplDX9<IndexBufferImpl, d3d9::IDirect3DIndexBuffer9>
{
public:
    /// An empty buffer of render's, made on device (which outlives it).
    IndexBufferImplDX9(Render* render, d3d9::IDirect3DDevice9* device) : BufferImplDX9(render, device) {}

    /// The render's factory: a new buffer of count indices of indexSize bytes, created at once,
    /// into out; nothing when the creation fails.
    static OBResultEnum Make(Render* render, d3d9::IDirect3DDevice9* device, unsigned indexSize, unsigned count,
                             bool dynamic, std::unique_ptr<IndexBufferImpl>& out);

    /// Makes the device buffer of count × indexSize bytes (INDEX32 for 4, INDEX16 for 2);
    /// OB_FAIL, logged, for another index size.
    OBResultEnum Create(unsigned indexSize, unsigned count, bool dynamic) override;

protected:
    /// CreateIndexBuffer with the index format.
    d3d9::HRESULT CreateOnDevice(d3d9::UINT bytes, d3d9::DWORD usage, d3d9::D3DPOOL pool,
                                 d3d9::IDirect3DIndexBuffer9** out) override;
};

} // namespace render
