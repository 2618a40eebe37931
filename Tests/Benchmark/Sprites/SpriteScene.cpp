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

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

SpriteScene::SpriteScene(std::string name, int count, int size, PictureSource source)
    : mName(std::move(name)), mCount(count), mSize(size), mSource(source), mLayouts(kLayouts)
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
            sprites.push_back({static_cast<float>(h % spanX), static_cast<float>((h >> 16) % spanY), picture});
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
            picture.values[static_cast<std::size_t>(y) * mSize + x] = (a << 24) | colour;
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
