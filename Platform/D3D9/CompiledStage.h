#pragma once

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/DeviceChild.h"

namespace d3d9
{

/// A shader stage on the device: a built-in stage compiled into an OpenGL shader object. The
/// device links vertex and pixel stages into programs when it draws with them.
class CompiledStage : public DeviceChild
{
public:
    /// The built-in stage this object runs.
    const BuiltinShader& Shader() const { return mShader; }

    /// The OpenGL shader object.
    unsigned GlShader() const { return mGlShader; }

    /// The OpenGL shader object of the stage, or of its variant that interpolates linearly in
    /// screen space (ScreenLinearGlsl), compiled on first use; 0 when it does not compile.
    unsigned GlShader(bool screenLinear) const;

protected:
    /// Compiles the stage's GLSL; GlShader stays 0 when that fails (the reason is reported).
    CompiledStage(IDirect3DDevice9& device, const BuiltinShader& shader);
    /// Deletes the OpenGL shader object.
    ~CompiledStage() override;

private:
    const BuiltinShader& mShader;
    unsigned mGlShader = 0;
    mutable unsigned mScreenLinearShader = 0;
    mutable bool mScreenLinearTried = false;
};

} // namespace d3d9
