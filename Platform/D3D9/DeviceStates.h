#pragma once

#include "Platform/D3D9/Types.h"

#include <array>

namespace d3d9
{

/// The render states a device keeps, with Direct3D's defaults.
struct RenderStates
{
    bool zEnable = false; ///< on by default when the device has a depth buffer
    bool zWriteEnable = true;
    D3DBLEND srcBlend = D3DBLEND_ONE;
    D3DBLEND destBlend = D3DBLEND_ZERO;
    D3DCULL cullMode = D3DCULL_CCW;
    bool alphaBlendEnable = false;
    bool colorVertex = true;
    D3DMATERIALCOLORSOURCE specularMaterialSource = D3DMCS_COLOR2;
    D3DMATERIALCOLORSOURCE ambientMaterialSource = D3DMCS_MATERIAL;
    bool scissorTestEnable = false;
    bool separateAlphaBlendEnable = false;
    D3DBLEND srcBlendAlpha = D3DBLEND_ONE;
    D3DBLEND destBlendAlpha = D3DBLEND_ZERO;
};

/// The states of one sampler, with Direct3D's defaults.
struct SamplerStates
{
    D3DTEXTUREADDRESS addressU = D3DTADDRESS_WRAP;
    D3DTEXTUREADDRESS addressV = D3DTADDRESS_WRAP;
    D3DTEXTUREFILTERTYPE magFilter = D3DTEXF_POINT;
    D3DTEXTUREFILTERTYPE minFilter = D3DTEXF_POINT;
    D3DTEXTUREFILTERTYPE mipFilter = D3DTEXF_NONE;

    /// Whether every state is the same.
    bool operator==(const SamplerStates&) const = default;
};

/// The render, sampler and texture-stage states of a device: checked and kept here, turned into
/// OpenGL state by the device when it draws. The texture stages drive the fixed-function
/// pipeline only, which the renderer's pixel shaders replace (as on Direct3D 9), so they are
/// checked and kept but change no picture.
class DeviceStates
{
public:
    /// Number of samplers (and texture slots).
    static constexpr DWORD kSamplers = 16;
    /// Number of texture stages.
    static constexpr DWORD kStages = 8;

    /// Every state at its default; depth testing on when the device has a depth buffer.
    explicit DeviceStates(bool depthBuffer);

    /// Sets a render state; D3DERR_INVALIDCALL for an unknown state or value.
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value);

    /// Sets a sampler state; D3DERR_INVALIDCALL for an unknown sampler, state or value.
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value);

    /// Sets a texture-stage state; D3DERR_INVALIDCALL for an unknown stage, state or value.
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value);

    /// The render states.
    const RenderStates& Render() const { return mRender; }

    /// The states of a sampler (below kSamplers).
    const SamplerStates& Sampler(DWORD sampler) const { return mSamplers[sampler]; }

private:
    RenderStates mRender;
    std::array<SamplerStates, kSamplers> mSamplers{};
    std::array<std::array<DWORD, 7>, kStages> mStages{}; // by D3DTEXTURESTAGESTATETYPE, 1..6
};

} // namespace d3d9
