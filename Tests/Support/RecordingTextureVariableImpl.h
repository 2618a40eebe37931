#pragma once

#include "Core/Render/ShaderTextureVariableImpl.h"

#include <string>

namespace test
{

class RecordingRender;

/// A program sampler of the recording backend: Set records the hook "SetTexture name texture"
/// (the texture's name, "null" for none) and fails when the render's failing names it.
class RecordingTextureVariableImpl : public render::ShaderTextureVariableImpl
{
public:
    /// The sampler called name of render's programs.
    RecordingTextureVariableImpl(RecordingRender* render, std::string name) : mRender(render), mName(std::move(name)) {}

    OBResultEnum Set(render::Texture* texture) override;

private:
    RecordingRender* mRender;
    std::string mName;
};

} // namespace test
