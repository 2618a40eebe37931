#include "Core/Render/Shader.h"

#include "Core/Base/LogSite.h"
#include "Core/File/Path.h"
#include "Core/Render/Render.h"
#include "Core/Render/ShaderImpl.h"
#include "Core/Render/ShaderScalarPointer.h"
#include "Core/Resource/ResourceManager.h"

#include <string>

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Shader::Shader(std::unique_ptr<ShaderImpl> program, Render* render) : mRender(render), mProgram(std::move(program))
{
    MarkLoaded();
}

Shader::~Shader() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Shader::Release()
{
    return resource::ResourceManager::Instance()->Release(this);
}

OBResultEnum Shader::BindVariables()
{
    if (!mProgram)
        return OB_FAIL;
    return mProgram->AddMatrixVariable(kProjectionName, SHADER_STAGE_VERTEX, mProjection);
}

OBResultEnum Shader::SetProjection(const math::Matrix4* projection)
{
    if (mProjection == nullptr)
    {
        OB_LOG(L"Shader '%s' has no projection to set\n", GetName());
        return OB_FAIL;
    }
    mProjection->Set(projection);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum Shader::OnLoad()
{
    if (mRender == nullptr)
    {
        OB_LOG_BLOCK(L"Shader '%s' has no render to compile it\n", GetName());
        return OB_FAIL;
    }
    const std::string vertexSource = file::ReadTextFile(GetName() + L"VS.hlsl");
    const std::string pixelSource = file::ReadTextFile(GetName() + L"PS.hlsl");
    if (vertexSource.empty() || pixelSource.empty())
    {
        OB_LOG_BLOCK(L"Shader '%s': its sources cannot be read\n", GetName());
        return OB_FAIL;
    }
    std::unique_ptr<ShaderImpl> program;
    const OBResultEnum result = mRender->CreateShaderImpl(vertexSource, pixelSource, program);
    if (result != OB_OK || !program)
        return OB_FAIL;
    mProgram = std::move(program);
    return BindVariables();
}

OBResultEnum Shader::OnUnLoad()
{
    mProjection = nullptr;
    mProgram.reset();
    return OB_OK;
}

} // namespace render
