#include "Core/Render/DX9/IndexBufferImplDX9.h"

#include "Core/Base/LogSite.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum IndexBufferImplDX9::Make(Render* render, d3d9::IDirect3DDevice9* device, unsigned indexSize,
                                      unsigned count, bool dynamic, std::unique_ptr<IndexBufferImpl>& out)
{
    return MakeCreated<IndexBufferImplDX9>(render, device, out, indexSize, count, dynamic);
}

OBResultEnum IndexBufferImplDX9::Create(unsigned indexSize, unsigned count, bool dynamic)
{
    if (indexSize != 2 && indexSize != 4)
    {
        OB_LOG(L"Index buffers hold indices of 2 or 4 bytes, not %d\n", static_cast<int>(indexSize));
        return OB_FAIL;
    }
    return CreateWithLayout(indexSize, count, dynamic);
}

// ---------------------------------------------------------------------------------------------
// Protected operations

d3d9::HRESULT IndexBufferImplDX9::CreateOnDevice(d3d9::UINT bytes, d3d9::DWORD usage, d3d9::D3DPOOL pool,
                                                 d3d9::IDirect3DIndexBuffer9** out)
{
    const d3d9::D3DFORMAT format = GetElementSize() == 4 ? d3d9::D3DFMT_INDEX32 : d3d9::D3DFMT_INDEX16;
    return GetDevice()->CreateIndexBuffer(bytes, usage, format, pool, out, nullptr);
}

} // namespace render
