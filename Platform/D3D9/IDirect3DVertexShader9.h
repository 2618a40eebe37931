#pragma once

#include "Platform/D3D9/CompiledStage.h"

namespace d3d9
{

/// A vertex shader created from compiled code (IDirect3DDevice9::CreateVertexShader).
class IDirect3DVertexShader9 : public CompiledStage
{
public:
    /// A vertex shader of the device running the built-in stage.
    IDirect3DVertexShader9(IDirect3DDevice9& device, const BuiltinShader& shader) : CompiledStage(device, shader) {}
};

} // namespace d3d9
