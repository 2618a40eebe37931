#include "Tests/Support/RecordingShaderImpl.h"

#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingScalarVariableImpl.h"
#include "Tests/Support/RecordingTextureVariableImpl.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

std::unique_ptr<render::ShaderScalarVariableImpl> RecordingShaderImpl::CreateScalarVariable(const std::string& name,
                                                                                            int)
{
    auto* render = static_cast<RecordingRender*>(GetRender());
    if (render->Fails("CreateScalarVariable " + name))
        return nullptr;
    return std::make_unique<RecordingScalarVariableImpl>(render, name);
}

std::unique_ptr<render::ShaderTextureVariableImpl> RecordingShaderImpl::CreateTextureVariable(const std::string& name)
{
    auto* render = static_cast<RecordingRender*>(GetRender());
    if (render->Fails("CreateTextureVariable " + name))
        return nullptr;
    return std::make_unique<RecordingTextureVariableImpl>(render, name);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RecordingShaderImpl::Notify(const std::string& what)
{
    return static_cast<RecordingRender*>(GetRender())->Event(what + Name());
}

} // namespace test
