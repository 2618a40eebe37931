#pragma once

#include "Platform/D3D9/IUnknown.h"

namespace d3d9
{

/// One level of a texture, or the device's back buffer. A surface belongs to its container (the
/// texture or the device): a reference to the surface is a reference to the container, and the
/// container destroys the surface.
class IDirect3DSurface9 : public IUnknown
{
public:
    /// A surface of the container over an OpenGL texture level (of a layer of an array texture
    /// when layer is not -1), not yet referenced by anyone.
    IDirect3DSurface9(IUnknown& container, unsigned texture, int level, UINT width, UINT height, bool renderTarget,
                      int layer = -1);
    /// Destroyed by its container.
    ~IDirect3DSurface9() override = default;

    /// Adds a reference to the surface and its container.
    UINT AddRef() override;

    /// Drops a reference to the surface and its container (which may destroy both).
    UINT Release() override;

    /// The OpenGL texture holding the pixels (rows top first).
    unsigned GlTexture() const { return mTexture; }

    /// The texture level.
    int GlLevel() const { return mLevel; }

    /// The layer of the array texture GlTexture; -1 when that is a 2D texture.
    int GlLayer() const { return mLayer; }

    /// Width in pixels.
    UINT Width() const { return mWidth; }

    /// Height in pixels.
    UINT Height() const { return mHeight; }

    /// Whether the device can draw into it.
    bool IsRenderTarget() const { return mRenderTarget; }

    /// Whether anyone holds a reference to the surface itself.
    bool IsHeld() const { return mHeld > 0; }

    /// The object that owns the surface.
    const IUnknown& Container() const { return mContainer; }

    /// Points the surface at another texture of another size (the back buffer after a reset), or
    /// at a layer of an array texture.
    void Rebind(unsigned texture, UINT width, UINT height, int layer = -1);

private:
    IUnknown& mContainer;
    UINT mHeld = 0;
    unsigned mTexture;
    int mLevel;
    int mLayer;
    UINT mWidth;
    UINT mHeight;
    bool mRenderTarget;
};

} // namespace d3d9
