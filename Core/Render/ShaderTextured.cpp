#include "Core/Render/ShaderTextured.h"

#include "Core/Base/LogSite.h"
#include "Core/Render/ShaderImpl.h"
#include "Core/Render/ShaderTextureVariable.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShaderTextured::ShaderTextured(std::unique_ptr<ShaderImpl> program, Render* render) : Shader(std::move(program), render)
{
}

ShaderTextured::~ShaderTextured() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ShaderTextured::BindVariables()
{
    const OBResultEnum result = Shader::BindVariables();
    if (result != OB_OK)
        return result;
    return GetImpl()->AddTextureVariable(kSamplerName, mSampler);
}

OBResultEnum ShaderTextured::SetTexture(Texture* texture)
{
    if (mSampler == nullptr)
    {
        OB_LOG(L"Shader '%s' has no texture sampler to set\n", GetName());
        return OB_FAIL;
    }
    mSampler->Set(texture);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum ShaderTextured::OnUnLoad()
{
    mSampler = nullptr;
    return Shader::OnUnLoad();
}

} // namespace render
