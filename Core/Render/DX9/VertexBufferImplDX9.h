#pragma once

#include "Core/Render/DX9/BufferImplDX9.h"
#include "Core/Render/VertexBufferImpl.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"

namespace render
{

/// A vertex buffer on the Direct3D 9 device, of one registered vertex format.
class VertexBufferImplDX9 : public BufferImplDX9<VertexBufferImpl, d3d9::IDirect3DVertexBuffer9>
{
public:
    /// An empty buffer of render's, made on device (which outlives it).
    VertexBufferImplDX9(Render* render, d3d9::IDirect3DDevice9* device) : BufferImplDX9(render, device) {}

    /// The render's factory: a new buffer of count vertices of format, created at once, into
    /// out; nothing when the creation fails.
    static OBResultEnum Make(Render* render, d3d9::IDirect3DDevice9* device, const VertexFormat& format, unsigned count,
                             bool dynamic, std::unique_ptr<VertexBufferImpl>& out);

    /// Makes the device buffer of count × stride bytes with the format's FVF.
    OBResultEnum Create(const VertexFormat& format, unsigned count, bool dynamic) override;

    /// The flexible-vertex-format code of the buffer's vertices.
    d3d9::DWORD GetFvf() const { return mFvf; }

protected:
    /// CreateVertexBuffer with the FVF.
    d3d9::HRESULT CreateOnDevice(d3d9::UINT bytes, d3d9::DWORD usage, d3d9::D3DPOOL pool,
                                 d3d9::IDirect3DVertexBuffer9** out) override;

private:
    d3d9::DWORD mFvf = 0;
};

} // namespace render
