#pragma once

#include "Platform/D3D9/DeviceStates.h"
#include "Platform/D3D9/Types.h"

#include <cstddef>
#include <cstdint>

namespace d3d9
{

/// Whether a draw may leave blending off with the same result: its pixels come out with an
/// alpha of exactly 1 (every vertex colour and every texel it reads is opaque, and the pixel
/// stage multiplies the two alphas) and its blend factors then give the source itself. A
/// software rasterizer saves reading and mixing every pixel of the target so.
class OpaqueDraw
{
public:
    /// The vertex colours of a draw: bytes from the stream's first vertex, stride bytes apart,
    /// with the colour (a 0xAARRGGBB word) at colourOffset.
    struct Colours
    {
        const std::uint8_t* bytes = nullptr;
        std::size_t size = 0; ///< bytes readable from bytes
        UINT stride = 0;
        UINT colourOffset = 0;
    };

    /// Whether blending a source of alpha 1 onto any target with states gives the source, colour
    /// and alpha: blending on, the colour's source factor 1 (ONE, SRCALPHA) and the target's 0
    /// (ZERO, INVSRCALPHA); the alpha's source factor 1 when it blends apart (the target's adds
    /// to 1, which the 8-bit targets clamp). False with blending off: there is nothing to leave
    /// off.
    static bool BlendGivesOpaqueSource(const RenderStates& states);

    /// Whether the count vertices from first have an alpha of 255; false for a vertex outside
    /// the bytes.
    static bool ColoursOpaque(const Colours& colours, UINT first, UINT count);
};

} // namespace d3d9
