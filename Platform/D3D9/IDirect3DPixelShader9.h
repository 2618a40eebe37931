#pragma once

#include "Platform/D3D9/CompiledStage.h"

namespace d3d9
{

/// A pixel shader created from compiled code (IDirect3DDevice9::CreatePixelShader).
class IDirect3DPixelShader9 : public CompiledStage
{
public:
    /// A pixel shader of the device running the built-in stage.
    IDirect3DPixelShader9(IDirect3DDevice9& device, const BuiltinShader& shader) : CompiledStage(device, shader) {}
};

} // namespace d3d9
