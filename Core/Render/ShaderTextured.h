#pragma once

#include "Core/Render/Shader.h"

namespace render
{

class Texture;
template <int Count>
class ShaderTextureVariable;

/// A shader whose pixel stage samples a texture through the sampler "TextureSampler".
class ShaderTextured : public Shader
{
public:
    /// The pixel sampler of the texture.
    static constexpr const char* kSamplerName = "TextureSampler";

    /// Takes ownership of program, compiled by render; the shader is loaded.
    ShaderTextured(std::unique_ptr<ShaderImpl> program, Render* render);
    /// Deletes the program with its variables.
    ~ShaderTextured() override;

    /// Adds "Proj" (Shader::BindVariables), then the texture variable "TextureSampler".
    /// Returns the first failure: a pixel stage without that sampler fails.
    OBResultEnum BindVariables() override;

    /// The texture sampled from the next draw on; a texture other than the one held flags the
    /// variable. The texture must outlive the frame. OB_FAIL before BindVariables.
    OBResultEnum SetTexture(Texture* texture);

protected:
    /// Deletes the program and its variables. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    ShaderTextureVariable<1>* mSampler = nullptr;
};

} // namespace render
