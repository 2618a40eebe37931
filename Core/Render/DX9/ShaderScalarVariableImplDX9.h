#pragma once

#include "Core/Render/ShaderScalarVariableImpl.h"
#include "Platform/D3D9/ID3DXConstantTable.h"

#include <string>

namespace render
{

class ShaderImplDX9;

/// A float constant of a Direct3D 9 program's vertex or pixel stage, written through the
/// stage's constant table. A constant the stage lacks is still made: every set of it fails.
class ShaderScalarVariableImplDX9 : public ShaderScalarVariableImpl
{
public:
    /// The constant called name of program's stage (a ShaderStageEnum; any other stage has no
    /// table). A name the table lacks is logged.
    ShaderScalarVariableImplDX9(ShaderImplDX9* program, const std::string& name, int stage);
    /// Lets go of the constant table.
    ~ShaderScalarVariableImplDX9() override;

    /// Writes the matrix (rows as given); OB_FAIL for a null matrix or a failed set.
    OBResultEnum SetMatrix(const math::Matrix4* matrix) override;
    /// Writes (x, y, z, w); OB_FAIL when the set fails.
    OBResultEnum SetVector4(float x, float y, float z, float w) override;
    /// Writes (x, y, z, 1); OB_FAIL when the set fails.
    OBResultEnum SetVector3(float x, float y, float z) override;
    /// Writes (x, y, 0, 1); OB_FAIL when the set fails.
    OBResultEnum SetVector2(float x, float y) override;
    /// Writes the float; OB_FAIL when the set fails.
    OBResultEnum SetFloat(float value) override;

private:
    OBResultEnum SetVector(const d3d9::D3DXVECTOR4& vector);

    ShaderImplDX9* mProgram;
    d3d9::ID3DXConstantTable* mConstants = nullptr;
    d3d9::D3DXHANDLE mHandle = nullptr;
    std::string mName;
};

} // namespace render
