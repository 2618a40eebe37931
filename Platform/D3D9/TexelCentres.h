#pragma once

#include "Platform/D3D9/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace d3d9
{

/// Whether every pixel of a draw of a triangle list samples its texture at a texel centre, one
/// texel a pixel: each triangle has its corners on pixel corners and on texel corners, and maps
/// texels onto pixels one to one along each axis (mirrored or not, never turned or scaled).
/// Bilinear filtering then reads at every pixel exactly the texel that nearest filtering reads.
///
/// Positions are projected as the built-in vertex stages project them: a row vector times the
/// matrix whose columns are the constant registers c0..c3, into a viewport whose pixel centres lie
/// on integer coordinates. Texture coordinates go through unchanged.
class TexelCentres
{
public:
    /// The vertices of a draw: bytes from the stream's first vertex, stride bytes apart, with the
    /// position (3 floats, or 4 with w) and the texture coordinates (2 floats) at their offsets.
    struct Vertices
    {
        const std::uint8_t* bytes = nullptr;
        std::size_t size = 0; ///< bytes readable from bytes
        UINT stride = 0;
        UINT positionOffset = 0;
        UINT positionComponents = 3;
        UINT texCoordOffset = 0;
    };

    /// The indices of an indexed draw (bytes null for a draw without): indexSize bytes each, from
    /// the buffer's start; baseVertex is added to each.
    struct Indices
    {
        const std::uint8_t* bytes = nullptr;
        std::size_t size = 0;
        UINT indexSize = 2;
        INT baseVertex = 0;
    };

    /// Checks against the projection (the registers c0..c3), the viewport and a texture of
    /// width × height texels.
    TexelCentres(const std::array<std::array<float, 4>, 4>& projection, const D3DVIEWPORT9& viewport, UINT width,
                 UINT height);

    /// Whether it holds for the triangles of a list from first (a vertex, or an index of an indexed
    /// draw), count triangles. False as well for a triangle that reads outside the vertices or
    /// indices, for positions that no affine mapping takes to the screen (w not above 0, or
    /// different within a triangle), and for a draw of many small triangles (its first 64 under
    /// 32 pixels each on average), where sampling nearest would save less than the check costs.
    bool Hold(const Vertices& vertices, const Indices& indices, UINT first, UINT count) const;

private:
    /// A vertex on screen and on the texture: pixel-corner and texel-corner coordinates, whole
    /// numbers once checked; w as the projection makes it.
    struct Corner
    {
        double x, y, u, v, w;
    };

    /// A vertex of a triangle and its corner.
    struct Seen
    {
        std::int64_t vertex;
        Corner corner;
    };

    /// The vertex that the draw's vertex number at reads (through the indices, if any); false past
    /// the indices or before the first vertex.
    static bool VertexAt(const Indices& indices, std::uint64_t at, std::int64_t& vertex);

    /// The vertex's corner; false when it reads outside the vertices or does not lie on pixel and
    /// texel corners.
    bool Place(const Vertices& vertices, std::int64_t vertex, Corner& corner) const;

    /// The area of a triangle in pixels (its corners placed).
    static double Area(const Corner& a, const Corner& b, const Corner& c);

    /// Whether the triangle maps texels onto pixels one to one, unturned (its corners placed).
    static bool OneToOne(const Corner& a, const Corner& b, const Corner& c);

    std::array<std::array<double, 4>, 4> mProjection{};
    double mScaleX, mOffsetX; ///< from normalised x to pixel corners
    double mScaleY, mOffsetY; ///< from normalised y to pixel corners
    double mWidth;
    double mHeight;
};

} // namespace d3d9
