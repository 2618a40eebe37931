#include "Tests/Support/RecordingShaderVariable.h"

#include "Core/Render/CommandBuffer.h"
#include "Core/Render/ShaderImpl.h"
#include "Tests/Support/RecordingRender.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

void RecordingShaderVariable::Set(const void* value)
{
    if (value == mValue)
        return;
    mValue = value;
    SetDirty(true);
}

OBResultEnum RecordingShaderVariable::Write(render::CommandBuffer& stream)
{
    return stream.WriteReference(mValue);
}

OBResultEnum RecordingShaderVariable::Read(render::CommandBuffer& stream)
{
    const void* value = nullptr;
    if (stream.ReadReference(value) != OB_OK)
        return OB_FAIL;
    mApplied = value;
    return static_cast<RecordingRender*>(GetOwner()->GetRender())->Hook("SetVariable " + mName);
}

} // namespace test
