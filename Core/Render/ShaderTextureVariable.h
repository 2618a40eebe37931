#pragma once

#include "Core/Render/CommandBuffer.h"
#include "Core/Render/ShaderTextureVariableImpl.h"
#include "Core/Render/ShaderVariable.h"

#include <memory>

namespace render
{

class Texture;

/// A variable holding the texture of Count samplers (one for the built-in programs), recorded
/// as a reference and bound to the sampler when the command stream is replayed. The texture
/// must outlive the frame that recorded it.
template <int Count>
class ShaderTextureVariable : public ShaderVariable
{
public:
    /// A variable of owner over its platform sampler (owned), with no texture.
    ShaderTextureVariable(ShaderImpl* owner, std::unique_ptr<ShaderTextureVariableImpl> impl)
        : ShaderVariable(owner), mImpl(std::move(impl))
    {
    }

    /// Stores texture and flags the variable, unless it is the texture already held.
    void Set(Texture* texture)
    {
        if (texture == mValue)
            return;
        mValue = texture;
        SetDirty(true);
    }

    /// The texture held.
    Texture* GetValue() const { return mValue; }

    /// Records the texture reference (8 bytes).
    OBResultEnum Write(CommandBuffer& stream) override { return stream.WriteReference(mValue); }

    /// Reads a recorded reference and binds that texture to the sampler.
    OBResultEnum Read(CommandBuffer& stream) override
    {
        Texture* texture = nullptr;
        if (stream.ReadReference(texture) != OB_OK)
            return OB_FAIL;
        return mImpl->Set(texture);
    }

private:
    std::unique_ptr<ShaderTextureVariableImpl> mImpl;
    Texture* mValue = nullptr;
};

} // namespace render
