#include "Tests/Support/RecordingScalarVariableImpl.h"

#include "Tests/Support/RecordingRender.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RecordingScalarVariableImpl::SetMatrix(const math::Matrix4* matrix)
{
    mMatrix = matrix;
    return Hook("SetMatrix");
}

OBResultEnum RecordingScalarVariableImpl::SetVector4(float, float, float, float)
{
    return Hook("SetVector4");
}

OBResultEnum RecordingScalarVariableImpl::SetVector3(float, float, float)
{
    return Hook("SetVector3");
}

OBResultEnum RecordingScalarVariableImpl::SetVector2(float, float)
{
    return Hook("SetVector2");
}

OBResultEnum RecordingScalarVariableImpl::SetFloat(float)
{
    return Hook("SetFloat");
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RecordingScalarVariableImpl::Hook(const std::string& call)
{
    return mRender->Hook(call + " " + mName);
}

} // namespace test
