#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

class Texture;

/// A program's texture sampler on the device: the platform side of a texture variable.
class ShaderTextureVariableImpl : public base::NoCopy
{
public:
    ShaderTextureVariableImpl() = default;
    virtual ~ShaderTextureVariableImpl() = default;

    /// Binds texture (null: none) to the sampler.
    virtual OBResultEnum Set(Texture* texture) = 0;
};

} // namespace render
