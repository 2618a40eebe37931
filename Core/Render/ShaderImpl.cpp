#include "Core/Render/ShaderImpl.h"

#include "Core/Base/LogSite.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/Render.h"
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

} // namespace render
