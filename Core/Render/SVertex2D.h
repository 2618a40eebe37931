#pragma once

#include <cstddef>
#include <cstdint>

namespace render
{

/// The vertex of images and text: a transformed position, the diffuse colour, the tint weights
/// in the specular colour and one set of texture coordinates. The layout is the device's.
struct SVertex2D
{
    /// The id of its vertex format.
    static constexpr unsigned kFormatId = 0;

    float x, y, z, w;       ///< position
    std::uint32_t diffuse;  ///< colour 0xAARRGGBB
    std::uint32_t specular; ///< tint colour 0xAARRGGBB
    float u, v;             ///< texture coordinates
};

static_assert(sizeof(SVertex2D) == 32 && offsetof(SVertex2D, diffuse) == 16 && offsetof(SVertex2D, specular) == 20 &&
              offsetof(SVertex2D, u) == 24);

} // namespace render
