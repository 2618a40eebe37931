#pragma once

#include "Core/Render/ShaderImpl.h"
#include "Tests/Support/Named.h"

namespace test
{

/// A program of the recording backend: its notifications become events ("Bind name",
/// "Unbind name", "Reset name", "Lost name").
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

private:
    OBResultEnum Notify(const std::string& what);
};

} // namespace test
