#include "Core/Render/ShaderImpl.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/ShaderScalarPointer.h"
#include "Core/Render/ShaderTextureVariable.h"
#include "Core/Render/ShaderVariable.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShaderImpl::ShaderImpl(Render* render) : mRender(render)
{
    mRender->RegisterShaderImpl(this);
}

ShaderImpl::~ShaderImpl()
{
    mVariables.clear();
    mRender->UnregisterShaderImpl(this);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ShaderImpl::AppendVariable(std::unique_ptr<ShaderVariable> variable)
{
    if (mVariables.size() >= kMaxVariables)
    {
        OB_LOG(L"A shader program holds at most %d variables\n", static_cast<int>(kMaxVariables));
        return OB_FAIL;
    }
    mVariables.push_back(std::move(variable));
    return OB_OK;
}

OBResultEnum ShaderImpl::AddMatrixVariable(const std::string& name, int stage,
                                           ShaderScalarPointer<math::Matrix4, 1>*& out)
{
    out = nullptr;
    std::unique_ptr<ShaderScalarVariableImpl> impl = CreateScalarVariable(name, stage);
    if (!impl)
    {
        OB_LOG(L"Shader variable '%s' cannot be made\n", base::ToWide(name, base::ENCODING_ANSI));
        return OB_FAIL;
    }
    return Append(std::make_unique<ShaderScalarPointer<math::Matrix4, 1>>(this, std::move(impl)), out);
}

OBResultEnum ShaderImpl::AddTextureVariable(const std::string& name, ShaderTextureVariable<1>*& out)
{
    out = nullptr;
    std::unique_ptr<ShaderTextureVariableImpl> impl = CreateTextureVariable(name);
    if (!impl)
    {
        OB_LOG(L"Shader sampler '%s' cannot be made\n", base::ToWide(name, base::ENCODING_ANSI));
        return OB_FAIL;
    }
    return Append(std::make_unique<ShaderTextureVariable<1>>(this, std::move(impl)), out);
}

OBResultEnum ShaderImpl::WriteVariables(CommandBuffer& stream)
{
    unsigned count = 0;
    for (const auto& variable : mVariables)
        count += variable->IsDirty() ? 1 : 0;
    if (stream.WriteByte(static_cast<std::uint8_t>(count)) != OB_OK)
        return OB_FAIL;
    for (std::size_t index = 0; index < mVariables.size(); ++index)
    {
        if (!mVariables[index]->IsDirty())
            continue;
        if (stream.WriteByte(static_cast<std::uint8_t>(index)) != OB_OK)
            return OB_FAIL;
        if (mVariables[index]->Write(stream) != OB_OK)
            return OB_FAIL;
    }
    mChanged = false;
    return OB_OK;
}

OBResultEnum ShaderImpl::ReadVariables(CommandBuffer& stream)
{
    std::uint8_t count = 0;
    if (stream.ReadByte(count) != OB_OK)
        return OB_FAIL;
    for (unsigned i = 0; i < count; ++i)
    {
        std::uint8_t index = 0;
        if (stream.ReadByte(index) != OB_OK)
            return OB_FAIL;
        if (index >= mVariables.size())
        {
            OB_LOG(L"Shader variables: index %d names no variable of the program\n", static_cast<int>(index));
            return OB_FAIL;
        }
        if (mVariables[index]->Read(stream) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

void ShaderImpl::InvalidateVariables()
{
    for (const auto& variable : mVariables)
        variable->SetDirty(true);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

template <typename V>
OBResultEnum ShaderImpl::Append(std::unique_ptr<V> variable, V*& out)
{
    V* kept = variable.get();
    if (AppendVariable(std::move(variable)) != OB_OK)
        return OB_FAIL;
    out = kept;
    return OB_OK;
}

} // namespace render
