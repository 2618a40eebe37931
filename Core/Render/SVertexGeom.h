#pragma once

#include <cstddef>
#include <cstdint>

namespace render
{

/// The vertex of untextured geometry (lines, filled rectangles): a position and a colour. The
/// layout is the device's.
struct SVertexGeom
{
    /// The id of its vertex format.
    static constexpr unsigned kFormatId = 1;

    float x, y, z;         ///< position
    std::uint32_t diffuse; ///< colour 0xAARRGGBB
};

static_assert(sizeof(SVertexGeom) == 16 && offsetof(SVertexGeom, diffuse) == 12);

} // namespace render
