#pragma once

#include "Core/Render/Shader.h"

namespace render
{

/// A shader whose program samples a texture.
class ShaderTextured : public Shader
{
public:
    /// Takes ownership of program, compiled by render.
    ShaderTextured(std::unique_ptr<ShaderImpl> program, Render* render) : Shader(std::move(program), render) {}
};

} // namespace render
