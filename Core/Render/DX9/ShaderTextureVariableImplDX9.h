#pragma once

#include "Core/Render/ShaderTextureVariableImpl.h"
#include "Platform/D3D9/ID3DXConstantTable.h"

#include <string>

namespace render
{

class ShaderImplDX9;

/// A sampler of a Direct3D 9 program's pixel stage: Set binds a texture to the sampler's register.
class ShaderTextureVariableImplDX9 : public ShaderTextureVariableImpl
{
public:
    /// The sampler called name of program's pixel stage; Init looks it up.
    ShaderTextureVariableImplDX9(ShaderImplDX9* program, const std::string& name);
    /// Lets go of the constant table.
    ~ShaderTextureVariableImplDX9() override;

    /// Finds the sampler in the pixel stage's table; OB_FAIL when the stage has none of that name.
    OBResultEnum Init();

    /// Binds the device texture of texture (none for null) to the sampler's register; OB_FAIL
    /// when the device refuses.
    OBResultEnum Set(Texture* texture) override;

private:
    ShaderImplDX9* mProgram;
    d3d9::ID3DXConstantTable* mConstants = nullptr;
    d3d9::D3DXHANDLE mHandle = nullptr;
    d3d9::D3DXCONSTANT_DESC mDescription{};
    std::string mName;
};

} // namespace render
