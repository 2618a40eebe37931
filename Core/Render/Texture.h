#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace render
{

class ImageData;
class Render;

/// One device texture, whatever the platform: an image's pixels, a render target or a texture
/// the program writes into. Created empty by the render; one Init operation gives it its device
/// texture. It is registered with its render from construction to destruction, so that the
/// backend can drop and re-create render targets and dynamic textures around a device loss.
class Texture : public base::NoCopy
{
public:
    /// Registers the texture with render.
    explicit Texture(Render* render);
    /// Unregisters the texture.
    virtual ~Texture();

    /// A texture holding the pixels of every level of data, whose hit mask data fills. OB_FAIL
    /// when the device refuses or data cannot be decoded; the texture then holds nothing.
    virtual OBResultEnum InitFromImageData(ImageData* data) = 0;
    /// A render target of width × height pixels.
    virtual OBResultEnum InitRenderTarget(unsigned width, unsigned height) = 0;
    /// A dynamic texture of width × height pixels that the program writes through Lock.
    virtual OBResultEnum InitDynamic(unsigned width, unsigned height) = 0;
    /// The hit-mask bit of pixel (x, y); false outside the texture and without a mask.
    virtual bool GetMaskValue(int x, int y) const = 0;
    /// Re-creates a device object that the loss dropped (with undefined contents).
    virtual OBResultEnum OnResetDevice() = 0;
    /// Drops the device object when it cannot survive a reset.
    virtual OBResultEnum OnLostDevice() = 0;
    /// Locks a dynamic texture's pixels, discarding them: count 32-bit pixels (height × pitch /
    /// 4), rows pitch bytes apart. OB_FAIL for other textures.
    virtual OBResultEnum Lock(unsigned& count, int& pitch, void*& pixels) = 0;
    /// Ends Lock; OB_FAIL for other textures.
    virtual OBResultEnum Unlock() = 0;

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
