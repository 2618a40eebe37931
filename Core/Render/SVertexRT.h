#pragma once

#include <cstddef>

namespace render
{

/// The vertex of a render target drawn to the screen: a transformed position and one set of
/// texture coordinates. The layout is the device's.
struct SVertexRT
{
    /// The id of its vertex format.
    static constexpr unsigned kFormatId = 2;

    float x, y, z, w; ///< position
    float u, v;       ///< texture coordinates
};

static_assert(sizeof(SVertexRT) == 24 && offsetof(SVertexRT, u) == 16);

} // namespace render
