#pragma once

#include "Core/Render/HitMask.h"
#include "Core/Render/Texture.h"
#include "Platform/D3D9/Types.h"

namespace d3d9
{
class IDirect3DDevice9;
class IDirect3DSurface9;
class IDirect3DTexture9;
} // namespace d3d9

namespace render
{

/// A texture on the Direct3D 9 device. Pictures live in the managed pool and survive a device
/// loss; render targets and dynamic textures live in the default pool, are dropped by the loss
/// and re-created empty by the reset. Device calls that fail return OB_FAIL without a log line:
/// the caller decides.
class TextureDX9 : public Texture
{
public:
    /// An empty texture of render's, made on device (which outlives it).
    TextureDX9(Render* render, d3d9::IDirect3DDevice9* device);
    /// Releases the device texture and its surface.
    ~TextureDX9() override;

    /// A managed texture of data's size, format (A8R8G8B8, or DXT1/3/5 as stored) and levels;
    /// every level is written, the top one with the hit mask. When a level cannot be written the
    /// device texture and the mask are dropped.
    OBResultEnum InitFromImageData(ImageData* data) override;
    /// A default-pool A8R8G8B8 render target of one level.
    OBResultEnum InitRenderTarget(unsigned width, unsigned height) override;
    /// A default-pool A8R8G8B8 dynamic texture of one level.
    OBResultEnum InitDynamic(unsigned width, unsigned height) override;
    /// The hit-mask bit of pixel (x, y).
    bool GetMaskValue(int x, int y) const override;
    /// Re-creates a render target or dynamic texture of the same size.
    OBResultEnum OnResetDevice() override;
    /// Releases a render target's or dynamic texture's device texture and surface.
    OBResultEnum OnLostDevice() override;
    /// Locks a dynamic texture's level 0 with D3DLOCK_DISCARD.
    OBResultEnum Lock(unsigned& count, int& pitch, void*& pixels) override;
    /// Unlocks a dynamic texture's level 0.
    OBResultEnum Unlock() override;

    /// The device texture of texture, a texture of this backend; null for null. Programs find
    /// what their samplers show through it.
    static d3d9::IDirect3DTexture9* DeviceTextureOf(Texture* texture);

    /// The level-0 surface, fetched on first need and kept; null without a device texture.
    d3d9::IDirect3DSurface9* GetSurface();
    /// The device texture; null before an Init and after a loss dropped it.
    d3d9::IDirect3DTexture9* GetDeviceTexture() const { return mTexture; }
    /// True for a render target.
    bool IsRenderTarget() const { return mRenderTarget; }
    /// True for a dynamic texture.
    bool IsDynamic() const { return mDynamic; }

private:
    OBResultEnum CreateInDefaultPool(unsigned width, unsigned height, d3d9::DWORD usage);
    OBResultEnum WriteLevel(ImageData& data, unsigned level);
    void ReleaseDeviceTexture();

    d3d9::IDirect3DDevice9* mDevice;
    d3d9::IDirect3DTexture9* mTexture = nullptr;
    d3d9::IDirect3DSurface9* mSurface = nullptr;
    HitMask mMask;
    bool mRenderTarget = false;
    bool mDynamic = false;
};

} // namespace render
