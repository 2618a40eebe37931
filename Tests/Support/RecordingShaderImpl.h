#pragma once

#include "Core/Render/ShaderImpl.h"
#include "Tests/Support/Named.h"

namespace test
{

/// A program of the recording backend: its notifications become events ("Bind name",
/// "Unbind name", "Reset name", "Lost name"). Its constants and samplers are the recording
/// kinds; making one fails when the render's failing holds "CreateScalarVariable name" or
/// "CreateTextureVariable name".
class RecordingShaderImpl : public render::ShaderImpl, public Named
{
public:
    /// A program of render's called name.
    RecordingShaderImpl(render::Render* render, std::string name) : render::ShaderImpl(render), Named(std::move(name))
    {
    }

    /// Records "Reset name".
    OBResultEnum OnResetDevice() override { return Notify("Reset "); }
    /// Records "Lost name".
    OBResultEnum OnLostDevice() override { return Notify("Lost "); }
    /// Records "Bind name".
    OBResultEnum OnBind() override { return Notify("Bind "); }
    /// Records "Unbind name".
    OBResultEnum OnUnbind() override { return Notify("Unbind "); }
    /// A RecordingScalarVariableImpl called name.
    std::unique_ptr<render::ShaderScalarVariableImpl> CreateScalarVariable(const std::string& name, int stage) override;
    /// A RecordingTextureVariableImpl called name.
    std::unique_ptr<render::ShaderTextureVariableImpl> CreateTextureVariable(const std::string& name) override;

private:
    OBResultEnum Notify(const std::string& what);
};

} // namespace test
