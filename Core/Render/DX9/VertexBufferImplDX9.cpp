#include "Core/Render/DX9/VertexBufferImplDX9.h"

#include "Core/Render/VertexFormat.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum VertexBufferImplDX9::Make(Render* render, d3d9::IDirect3DDevice9* device, const VertexFormat& format,
                                       unsigned count, bool dynamic, std::unique_ptr<VertexBufferImpl>& out)
{
    return MakeCreated<VertexBufferImplDX9>(render, device, out, format, count, dynamic);
}

OBResultEnum VertexBufferImplDX9::Create(const VertexFormat& format, unsigned count, bool dynamic)
{
    if (GetDeviceBuffer() != nullptr)
        return OB_FAIL;
    SetFormatId(format.GetId());
    mFvf = format.GetFvf();
    return CreateWithLayout(format.GetStride(), count, dynamic);
}

// ---------------------------------------------------------------------------------------------
// Protected operations

d3d9::HRESULT VertexBufferImplDX9::CreateOnDevice(d3d9::UINT bytes, d3d9::DWORD usage, d3d9::D3DPOOL pool,
                                                  d3d9::IDirect3DVertexBuffer9** out)
{
    return GetDevice()->CreateVertexBuffer(bytes, usage, mFvf, pool, out, nullptr);
}

} // namespace render
