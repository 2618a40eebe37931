#include "Platform/D3D9/DeviceStates.h"

namespace d3d9
{

namespace
{

bool IsBlend(DWORD value)
{
    return value == D3DBLEND_ZERO || value == D3DBLEND_ONE || value == D3DBLEND_SRCALPHA ||
           value == D3DBLEND_INVSRCALPHA;
}

bool IsMaterialSource(DWORD value)
{
    return value <= D3DMCS_COLOR2;
}

/// Stores a blend factor; false when the value is none.
bool StoreBlend(D3DBLEND& field, DWORD value)
{
    if (!IsBlend(value))
        return false;
    field = static_cast<D3DBLEND>(value);
    return true;
}

/// Stores a material colour source; false when the value is none.
bool StoreMaterialSource(D3DMATERIALCOLORSOURCE& field, DWORD value)
{
    if (!IsMaterialSource(value))
        return false;
    field = static_cast<D3DMATERIALCOLORSOURCE>(value);
    return true;
}

/// Stores a texture filter; false when the value is none (mip filters stop at LINEAR).
bool StoreFilter(D3DTEXTUREFILTERTYPE& field, DWORD value, DWORD highest)
{
    if (value > highest)
        return false;
    field = static_cast<D3DTEXTUREFILTERTYPE>(value);
    return true;
}

/// Stores a texture address mode; false when the value is none.
bool StoreAddress(D3DTEXTUREADDRESS& field, DWORD value)
{
    if (value != D3DTADDRESS_WRAP && value != D3DTADDRESS_CLAMP)
        return false;
    field = static_cast<D3DTEXTUREADDRESS>(value);
    return true;
}

HRESULT Result(bool stored)
{
    return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

DeviceStates::DeviceStates(bool depthBuffer)
{
    mRender.zEnable = depthBuffer;
}

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT DeviceStates::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    RenderStates& r = mRender;
    switch (state)
    {
    case D3DRS_ZENABLE:
        if (value > 1)
            return D3DERR_INVALIDCALL;
        r.zEnable = value != 0;
        return D3D_OK;
    case D3DRS_ZWRITEENABLE:
        r.zWriteEnable = value != 0;
        return D3D_OK;
    case D3DRS_SRCBLEND:
        return Result(StoreBlend(r.srcBlend, value));
    case D3DRS_DESTBLEND:
        return Result(StoreBlend(r.destBlend, value));
    case D3DRS_CULLMODE:
        if (value < D3DCULL_NONE || value > D3DCULL_CCW)
            return D3DERR_INVALIDCALL;
        r.cullMode = static_cast<D3DCULL>(value);
        return D3D_OK;
    case D3DRS_ALPHABLENDENABLE:
        r.alphaBlendEnable = value != 0;
        return D3D_OK;
    case D3DRS_COLORVERTEX:
        r.colorVertex = value != 0;
        return D3D_OK;
    case D3DRS_SPECULARMATERIALSOURCE:
        return Result(StoreMaterialSource(r.specularMaterialSource, value));
    case D3DRS_AMBIENTMATERIALSOURCE:
        return Result(StoreMaterialSource(r.ambientMaterialSource, value));
    case D3DRS_SCISSORTESTENABLE:
        r.scissorTestEnable = value != 0;
        return D3D_OK;
    case D3DRS_SEPARATEALPHABLENDENABLE:
        r.separateAlphaBlendEnable = value != 0;
        return D3D_OK;
    case D3DRS_SRCBLENDALPHA:
        return Result(StoreBlend(r.srcBlendAlpha, value));
    case D3DRS_DESTBLENDALPHA:
        return Result(StoreBlend(r.destBlendAlpha, value));
    }
    return D3DERR_INVALIDCALL;
}

HRESULT DeviceStates::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value)
{
    if (sampler >= kSamplers)
        return D3DERR_INVALIDCALL;
    SamplerStates& s = mSamplers[sampler];
    switch (state)
    {
    case D3DSAMP_ADDRESSU:
        return Result(StoreAddress(s.addressU, value));
    case D3DSAMP_ADDRESSV:
        return Result(StoreAddress(s.addressV, value));
    case D3DSAMP_MAGFILTER:
        return Result(StoreFilter(s.magFilter, value, D3DTEXF_ANISOTROPIC));
    case D3DSAMP_MINFILTER:
        return Result(StoreFilter(s.minFilter, value, D3DTEXF_ANISOTROPIC));
    case D3DSAMP_MIPFILTER:
        return Result(StoreFilter(s.mipFilter, value, D3DTEXF_LINEAR));
    }
    return D3DERR_INVALIDCALL;
}

HRESULT DeviceStates::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    if (stage >= kStages || state < D3DTSS_COLOROP || state > D3DTSS_ALPHAARG2)
        return D3DERR_INVALIDCALL;
    mStages[stage][state] = value;
    return D3D_OK;
}

} // namespace d3d9
