#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

class Render;

/// One device texture, whatever the platform: an image's pixels or a render target. It is
/// registered with its render from construction to destruction, so that the backend can drop
/// and re-create it around a device loss.
class Texture : public base::NoCopy
{
public:
    /// Registers the texture with render.
    explicit Texture(Render* render);
    /// Unregisters the texture.
    virtual ~Texture();

    /// Re-creates a device object that the loss dropped.
    virtual OBResultEnum OnResetDevice() = 0;
    /// Drops the device object when it cannot survive a reset.
    virtual OBResultEnum OnLostDevice() = 0;

    /// The render the texture belongs to.
    Render* GetRender() const { return mRender; }
    /// The width in pixels.
    unsigned GetWidth() const { return mWidth; }
    /// The height in pixels.
    unsigned GetHeight() const { return mHeight; }

protected:
    /// Stores the size of the pixels the texture holds.
    void SetSize(unsigned width, unsigned height);

private:
    Render* mRender;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
};

} // namespace render
