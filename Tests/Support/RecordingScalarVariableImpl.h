#pragma once

#include "Core/Render/ShaderScalarVariableImpl.h"

#include <string>

namespace test
{

class RecordingRender;

/// A program constant of the recording backend: every set records the hook "SetMatrix name",
/// "SetVector4 name", "SetVector3 name", "SetVector2 name" or "SetFloat name" and fails when
/// the render's failing names it; the matrix applied last is kept.
class RecordingScalarVariableImpl : public render::ShaderScalarVariableImpl
{
public:
    /// The constant called name of render's programs.
    RecordingScalarVariableImpl(RecordingRender* render, std::string name) : mRender(render), mName(std::move(name)) {}

    OBResultEnum SetMatrix(const math::Matrix4* matrix) override;
    OBResultEnum SetVector4(float x, float y, float z, float w) override;
    OBResultEnum SetVector3(float x, float y, float z) override;
    OBResultEnum SetVector2(float x, float y) override;
    OBResultEnum SetFloat(float value) override;

    /// The matrix the last SetMatrix applied.
    const math::Matrix4* AppliedMatrix() const { return mMatrix; }

private:
    OBResultEnum Hook(const std::string& call);

    RecordingRender* mRender;
    std::string mName;
    const math::Matrix4* mMatrix = nullptr;
};

} // namespace test
