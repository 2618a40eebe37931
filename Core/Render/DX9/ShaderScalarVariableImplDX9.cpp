#include "Core/Render/DX9/ShaderScalarVariableImplDX9.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Math/Matrix4.h"
#include "Core/Render/DX9/ShaderImplDX9.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShaderScalarVariableImplDX9::ShaderScalarVariableImplDX9(ShaderImplDX9* program, const std::string& name, int stage)
    : mProgram(program), mName(name)
{
    if (stage == SHADER_STAGE_VERTEX)
        mConstants = program->GetVertexConstants();
    else if (stage == SHADER_STAGE_PIXEL)
        mConstants = program->GetPixelConstants();
    if (mConstants != nullptr)
    {
        mConstants->AddRef();
        mHandle = mConstants->GetConstantByName(nullptr, mName.c_str());
    }
    if (mHandle == nullptr)
        OB_LOG(L"Shader constant '%s' is not in the program's stage %d\n", base::ToWide(mName, base::ENCODING_ANSI),
               stage);
}

ShaderScalarVariableImplDX9::~ShaderScalarVariableImplDX9()
{
    if (mConstants != nullptr)
        mConstants->Release();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ShaderScalarVariableImplDX9::SetMatrix(const math::Matrix4* matrix)
{
    if (matrix == nullptr)
    {
        OB_LOG(L"Shader constant '%s' was given no matrix\n", base::ToWide(mName, base::ENCODING_ANSI));
        return OB_FAIL;
    }
    if (mConstants == nullptr)
        return OB_FAIL;
    d3d9::D3DXMATRIX rows{};
    for (int i = 0; i < 16; ++i)
        rows.m[i / 4][i % 4] = matrix->m[i];
    return mConstants->SetMatrix(mProgram->GetDevice(), mHandle, &rows) == d3d9::D3D_OK ? OB_OK : OB_FAIL;
}

OBResultEnum ShaderScalarVariableImplDX9::SetVector4(float x, float y, float z, float w)
{
    return SetVector(d3d9::D3DXVECTOR4{x, y, z, w});
}

OBResultEnum ShaderScalarVariableImplDX9::SetVector3(float x, float y, float z)
{
    return SetVector(d3d9::D3DXVECTOR4{x, y, z, 1.0f});
}

OBResultEnum ShaderScalarVariableImplDX9::SetVector2(float x, float y)
{
    return SetVector(d3d9::D3DXVECTOR4{x, y, 0.0f, 1.0f});
}

OBResultEnum ShaderScalarVariableImplDX9::SetFloat(float value)
{
    if (mConstants == nullptr)
        return OB_FAIL;
    return mConstants->SetFloat(mProgram->GetDevice(), mHandle, value) == d3d9::D3D_OK ? OB_OK : OB_FAIL;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ShaderScalarVariableImplDX9::SetVector(const d3d9::D3DXVECTOR4& vector)
{
    if (mConstants == nullptr)
        return OB_FAIL;
    return mConstants->SetVector(mProgram->GetDevice(), mHandle, &vector) == d3d9::D3D_OK ? OB_OK : OB_FAIL;
}

} // namespace render
