#pragma once

#include "Core/Render/ShaderVariable.h"

#include <string>

namespace test
{

/// A shader variable whose value is a pointer, recorded as a reference; applying it records the
/// hook "SetVariable name" and keeps the pointer read back.
class RecordingShaderVariable : public render::ShaderVariable
{
public:
    /// A variable of owner called name, with a null value.
    RecordingShaderVariable(render::ShaderImpl* owner, std::string name)
        : render::ShaderVariable(owner), mName(std::move(name))
    {
    }

    /// Stores value and flags the variable when it differs from the current one.
    void Set(const void* value);

    /// Records the value as a reference.
    OBResultEnum Write(render::CommandBuffer& stream) override;
    /// Reads a value back, keeps it and records the hook "SetVariable name".
    OBResultEnum Read(render::CommandBuffer& stream) override;

    /// The value the last replay applied.
    const void* Applied() const { return mApplied; }

private:
    std::string mName;
    const void* mValue = nullptr;
    const void* mApplied = nullptr;
};

} // namespace test
