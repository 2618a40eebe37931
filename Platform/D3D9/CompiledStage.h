#pragma once

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/DeviceChild.h"

#include <array>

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
    unsigned GlShader() const { return mShaders[0]; }

    /// The OpenGL shader object of a variant of the stage (bits kScreenLinear, kLayered),
    /// compiled on first use; 0 when it does not compile.
    unsigned GlShader(unsigned variant) const;

protected:
    /// Compiles the stage's GLSL; GlShader stays 0 when that fails (the reason is reported).
    CompiledStage(IDirect3DDevice9& device, const BuiltinShader& shader);
    /// Deletes the OpenGL shader object.
    ~CompiledStage() override;

private:
    const BuiltinShader& mShader;
    mutable std::array<unsigned, kVariants> mShaders{}; ///< by variant; 0 compiled when the stage is made
    mutable std::array<bool, kVariants> mTried{};       ///< whether each variant was compiled
};

} // namespace d3d9
