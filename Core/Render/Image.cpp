#include "Core/Render/Image.h"

#include "Core/Render/ResourceTexture.h"
#include "Core/Render/Texture.h"
#include "Core/Render/VertexFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace render
{

namespace
{

int RoundToTexel(float position)
{
    return static_cast<int>(std::floor(position + 0.5f));
}

/// Texels of a region of regionTexels per picture pixel; 1 for a picture without pixels.
float TexelsPerPixel(float regionTexels, unsigned pixels)
{
    return pixels == 0 ? 1.0f : regionTexels / static_cast<float>(pixels);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Image::Image() = default;

Image::Image(std::unique_ptr<Texture> texture) : mOwnedTexture(std::move(texture)), mTexture(mOwnedTexture.get())
{
    if (mTexture != nullptr)
    {
        mWidth = mTexture->GetWidth();
        mHeight = mTexture->GetHeight();
    }
}

Image::~Image()
{
    Release();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void Image::SetTexture(const resource::ResourcePtr& resource)
{
    // The share is taken before the old one goes: the two may be of one resource.
    const resource::ResourcePtr taken = resource;
    Release();
    mResource = taken;
    const auto* picture = mResource.GetAs<resource::ResourceTexture>();
    if (picture == nullptr)
    {
        Place(nullptr, base::ImageInfo());
        return;
    }
    const auto* holder = picture;
    while (holder->GetAtlas())
        holder = holder->GetAtlas().GetAs<resource::ResourceTexture>();
    Place(holder->GetTexture(), picture->GetImageInfo());
}

void Image::SetTexture(Texture* texture, const base::ImageInfo& info)
{
    Release();
    Place(texture, info);
}

void Image::Release()
{
    mOwnedTexture.reset();
    mTexture = nullptr;
    mResource.Reset();
}

unsigned char Image::HitTest(int x, int y) const
{
    if (x < 0 || y < 0 || static_cast<unsigned>(x) >= mWidth || static_cast<unsigned>(y) >= mHeight ||
        mTexture == nullptr)
        return 0;
    // An owned texture is the picture itself; a resource's may hold it as a region.
    if (!mOwnedTexture)
    {
        x = RoundToTexel(mScaleX * static_cast<float>(x) + static_cast<float>(mAtlasOffsetX));
        y = RoundToTexel(mScaleY * static_cast<float>(y) + static_cast<float>(mAtlasOffsetY));
    }
    return mTexture->GetMaskValue(x, y) ? 1 : 0;
}

OBResultEnum Image::MapUV(void* vertices, unsigned count, unsigned texCoordIndex, const VertexFormat& format) const
{
    if (!mAtlas)
        return OB_OK;
    const auto& elements = format.GetTexCoordElements();
    if (texCoordIndex >= elements.size() || elements[texCoordIndex].components < 2)
        return OB_FAIL;
    auto* vertex = static_cast<std::uint8_t*>(vertices) + elements[texCoordIndex].offset;
    for (unsigned i = 0; i < count; ++i, vertex += format.GetStride())
    {
        float uv[2];
        std::memcpy(uv, vertex, sizeof uv);
        MapUV(uv[0], uv[1]);
        std::memcpy(vertex, uv, sizeof uv);
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Image::WorkOutSourceUV(float x, float y, float w, float h) const
{
    const auto width = static_cast<float>(mWidth);
    const auto height = static_cast<float>(mHeight);
    mSourceUV[0] = x / width;
    mSourceUV[1] = y / height;
    mSourceUV[2] = (x + w) / width;
    mSourceUV[3] = (y + h) / height;
    MapUV(mSourceUV[0], mSourceUV[1]);
    MapUV(mSourceUV[2], mSourceUV[3]);
    mSourceRect[0] = x, mSourceRect[1] = y, mSourceRect[2] = w, mSourceRect[3] = h;
}

void Image::Place(Texture* texture, const base::ImageInfo& info)
{
    mTexture = texture;
    mWidth = static_cast<unsigned>(std::max(info.rect.w, 0));
    mHeight = static_cast<unsigned>(std::max(info.rect.h, 0));
    mAtlas = info.isAtlas;
    mRegion = info.textureRect;
    mSourceRect[0] = NAN; // the size and the region may have changed
    const auto textureWidth = static_cast<float>(texture != nullptr ? texture->GetWidth() : 0);
    const auto textureHeight = static_cast<float>(texture != nullptr ? texture->GetHeight() : 0);
    mAtlasOffsetX = RoundToTexel(mRegion.u * textureWidth);
    mAtlasOffsetY = RoundToTexel(mRegion.v * textureHeight);
    mScaleX = texture != nullptr ? TexelsPerPixel(textureWidth * mRegion.du, mWidth) : 1.0f;
    mScaleY = texture != nullptr ? TexelsPerPixel(textureHeight * mRegion.dv, mHeight) : 1.0f;
}

} // namespace render
