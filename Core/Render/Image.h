#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"

#include <cmath>
#include <memory>

namespace render
{

class Texture;
class VertexFormat;

/// One picture for drawing and hit-testing: the texture holding its pixels, which may be a
/// region of a shared atlas texture, with the offsets and factors that map the picture's pixels
/// and texture coordinates into that texture.
///
/// A picture either shows a texture it owns (a render target) or the texture of a texture
/// resource it holds a counted share of (SetTexture): the resource's own texture or, for a
/// region of an atlas, the texture at the end of its chain of atlas parents. Release deletes
/// only a texture the picture owns.
class Image : public base::NoCopy
{
public:
    /// An empty picture: no texture, sizes and offsets 0, scales 1.
    Image();
    /// A picture owning texture, of its size.
    explicit Image(std::unique_ptr<Texture> texture);
    /// Releases the picture.
    virtual ~Image();

    /// Shows the picture of resource (a resource::ResourceTexture), taking a share of it and
    /// letting go of what the picture held: the texture resolved through the resource's atlas
    /// parents, placed by the resource's description (see the other SetTexture). An empty
    /// handle leaves the picture empty.
    void SetTexture(const resource::ResourcePtr& resource);
    /// Shows the picture that info describes in texture (not owned): its size is info's
    /// rectangle's; its region, info's texture rectangle, starts at atlas offset (⌊u × W + 0.5⌋,
    /// ⌊v × H + 0.5⌋) of the W × H texture, and the hit-test scales take picture pixels to the
    /// region's texels (1 when the sizes agree). What the picture held before is released.
    void SetTexture(Texture* texture, const base::ImageInfo& info);
    /// Deletes an owned texture, forgets the texture and lets go of the resource.
    void Release();
    /// 1 when pixel (x, y) of the picture is hit, by the texture's hit mask at the point moved
    /// into the region; 0 outside the picture or without a texture.
    unsigned char HitTest(int x, int y) const;
    /// Maps the first two components of texture-coordinate element texCoordIndex of count
    /// vertices of format into the atlas region: u × du + u₀, v × dv + v₀. Nothing changes for a
    /// picture that is not an atlas region. OB_FAIL for an index past the format's elements or
    /// an element of fewer than two components.
    OBResultEnum MapUV(void* vertices, unsigned count, unsigned texCoordIndex, const VertexFormat& format) const;
    /// MapUV for one pair of texture coordinates.
    void MapUV(float& u, float& v) const
    {
        if (!mAtlas)
            return;
        u = u * mRegion.du + mRegion.u;
        v = v * mRegion.dv + mRegion.v;
    }
    /// The texture corners of the source rectangle (x, y, w, h) of the picture, in picture
    /// pixels: left x / width, top y / height, right (x + w) / width and bottom (y + h) / height,
    /// mapped into the atlas region (MapUV). The last rectangle's corners are kept, so that a
    /// picture drawn again and again works them out once.
    const float* SourceUV(float x, float y, float w, float h) const
    {
        if (x != mSourceRect[0] || y != mSourceRect[1] || w != mSourceRect[2] || h != mSourceRect[3])
            WorkOutSourceUV(x, y, w, h);
        return mSourceUV;
    }

    /// The texture resource shown; empty for an owned texture or an empty picture.
    const resource::ResourcePtr& GetResource() const { return mResource; }
    /// The texture holding the pixels; null for an empty picture.
    Texture* GetTexture() const { return mTexture; }
    /// The picture's width in layout pixels.
    unsigned GetWidth() const { return mWidth; }
    /// The picture's height in layout pixels.
    unsigned GetHeight() const { return mHeight; }
    /// The region's left edge in texture pixels.
    int GetAtlasOffsetX() const { return mAtlasOffsetX; }
    /// The region's top edge in texture pixels.
    int GetAtlasOffsetY() const { return mAtlasOffsetY; }
    /// Texels of the region per picture pixel, across.
    float GetScaleX() const { return mScaleX; }
    /// Texels of the region per picture pixel, down.
    float GetScaleY() const { return mScaleY; }

private:
    void Place(Texture* texture, const base::ImageInfo& info);
    void WorkOutSourceUV(float x, float y, float w, float h) const;

    resource::ResourcePtr mResource;
    std::unique_ptr<Texture> mOwnedTexture;
    Texture* mTexture = nullptr;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    int mAtlasOffsetX = 0;
    int mAtlasOffsetY = 0;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    bool mAtlas = false;
    base::TextureRect mRegion;
    // The last source rectangle and its corners (SourceUV); NaN matches no rectangle. Place,
    // which alone changes the size and the region, forgets the rectangle.
    mutable float mSourceRect[4] = {NAN, NAN, NAN, NAN};
    mutable float mSourceUV[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace render
