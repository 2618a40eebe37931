#include "Tests/Benchmark/Sprites/SpriteScene.h"

#include <algorithm>
#include <cmath>

namespace bench
{

namespace
{

/// A well-mixed 32-bit value of a and b (placements only need to look random).
std::uint32_t Mix(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

/// The colour of picture index, opaque, 0x00RRGGBB.
std::uint32_t PictureColour(int index)
{
    constexpr std::uint32_t kColours[SpriteScene::kPictures] = {0xFFD040, 0x40C0FF, 0xFF6080, 0x80FF60};
    return kColours[index % SpriteScene::kPictures];
}

/// colour (0x00RRGGBB) with each channel times amount / 255.
std::uint32_t Shaded(std::uint32_t colour, std::uint32_t amount)
{
    std::uint32_t shaded = 0;
    for (int shift = 0; shift < 24; shift += 8)
        shaded |= ((colour >> shift & 0xFF) * amount / 255) << shift;
    return shaded;
}

} // namespace

void SpriteCorners(const Sprite& sprite, float size, float corners[8])
{
    const float half = size * 0.5f;
    const float centreX = sprite.x + half;
    const float centreY = sprite.y + half;
    const float c = std::cos(sprite.angle) * sprite.scale * half;
    const float s = std::sin(sprite.angle) * sprite.scale * half;
    const float offsets[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (int i = 0; i < 4; ++i)
    {
        const float dx = offsets[i][0];
        const float dy = offsets[i][1];
        corners[i * 2] = centreX + dx * c - dy * s;
        corners[i * 2 + 1] = centreY + dx * s + dy * c;
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

SpriteScene::SpriteScene(std::string name, int count, int size, PictureSource source, Placement placement,
                         PictureLook look)
    : mName(std::move(name)), mCount(count), mSize(size), mSource(source), mPlacement(placement), mLook(look),
      mLayouts(kLayouts)
{
    const auto spanX = static_cast<std::uint32_t>(kWindowWidth - size + 1);
    const auto spanY = static_cast<std::uint32_t>(kWindowHeight - size + 1);
    for (int layout = 0; layout < kLayouts; ++layout)
    {
        std::vector<Sprite>& sprites = mLayouts[layout];
        sprites.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(layout));
            const int picture = source == PictureSource::OneTexture ? 0 : i % kPictures;
            Sprite sprite{static_cast<float>(h % spanX), static_cast<float>((h >> 16) % spanY), picture};
            if (placement != Placement::WholePixels)
            {
                const std::uint32_t g = Mix(h, static_cast<std::uint32_t>(i));
                sprite.x += static_cast<float>(g & 0xFF) / 256.0f;
                sprite.y += static_cast<float>((g >> 8) & 0xFF) / 256.0f;
                if (placement == Placement::TurnedScaled)
                {
                    // A full turn and half to one and a half times the size, as effects animate.
                    sprite.angle = static_cast<float>((g >> 16) & 0x3FF) / 1024.0f * 6.2831853f;
                    sprite.scale = 0.5f + static_cast<float>(g >> 26) / 64.0f;
                }
            }
            sprites.push_back(sprite);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::vector<SpriteScene> SpriteScene::All()
{
    return {
        SpriteScene("5000 x 32x32, one texture", 5000, 32, PictureSource::OneTexture),
        SpriteScene("20000 x 4x4, one texture", 20000, 4, PictureSource::OneTexture),
        SpriteScene("2000 x 32x32, four textures", 2000, 32, PictureSource::FourTextures),
        SpriteScene("2000 x 32x32, one atlas", 2000, 32, PictureSource::Atlas),
        SpriteScene("5000 x 32x32, sub-pixel", 5000, 32, PictureSource::OneTexture, Placement::SubPixel),
        SpriteScene("2000 x 32x32, sub-pixel, atlas", 2000, 32, PictureSource::Atlas, Placement::SubPixel),
        SpriteScene("2000 x 32x32, turned+scaled", 2000, 32, PictureSource::OneTexture, Placement::TurnedScaled),
        SpriteScene("2000 x 32x32, turned, atlas", 2000, 32, PictureSource::Atlas, Placement::TurnedScaled),
        SpriteScene("2000 x 32x32 opaque, sub-pixel", 2000, 32, PictureSource::OneTexture, Placement::SubPixel,
                    PictureLook::Opaque),
        SpriteScene("2000 x 32x32 opaque, turned", 2000, 32, PictureSource::Atlas, Placement::TurnedScaled,
                    PictureLook::Opaque),
    };
}

PicturePixels SpriteScene::Picture(int index) const
{
    PicturePixels picture{mSize, std::vector<std::uint32_t>(static_cast<std::size_t>(mSize) * mSize)};
    const float centre = static_cast<float>(mSize) * 0.5f;
    const std::uint32_t colour = PictureColour(index);
    for (int y = 0; y < mSize; ++y)
    {
        for (int x = 0; x < mSize; ++x)
        {
            // Opaque in the middle, fading out towards the edge: every pixel blends.
            const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
            const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
            const float alpha = std::clamp(1.25f - std::sqrt(dx * dx + dy * dy), 0.1f, 1.0f);
            const auto a = static_cast<std::uint32_t>(alpha * 255.0f);
            picture.values[static_cast<std::size_t>(y) * mSize + x] =
                mLook == PictureLook::Soft ? (a << 24) | colour : 0xFF000000u | Shaded(colour, a);
        }
    }
    return picture;
}

PicturePixels SpriteScene::AtlasPixels() const
{
    const int side = mSize * 2;
    PicturePixels atlas{side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
    for (int index = 0; index < kPictures; ++index)
    {
        const PicturePixels picture = Picture(index);
        const int left = (index % 2) * mSize;
        const int top = (index / 2) * mSize;
        for (int y = 0; y < mSize; ++y)
            std::copy_n(&picture.values[static_cast<std::size_t>(y) * mSize], mSize,
                        &atlas.values[static_cast<std::size_t>(top + y) * side + left]);
    }
    return atlas;
}

} // namespace bench
