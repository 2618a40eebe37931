#pragma once

namespace render
{

struct SVertex2D;

/// One corner of a quad: a position with its z and w.
struct QuadCorner
{
    float x, y, z, w; ///< position
};

/// Writes the six indices of the two triangles of the quad whose first vertex is base: base,
/// base + 1, base + 2, base, base + 2, base + 3 (I: unsigned short or unsigned).
template <typename I>
void FillQuadIndices(I* indices, unsigned base)
{
    const unsigned order[6] = {0, 1, 2, 0, 2, 3};
    for (unsigned i = 0; i < 6; ++i)
        indices[i] = static_cast<I>(base + order[i]);
}

/// Writes the quad from p0 (top left) to p1 (bottom right) as four vertices, clockwise from the
/// top left, with the texture corners (uLeft, vTop) and (uRight, vBottom); the top two take z
/// and w from p0, the bottom two from p1. The colours are left to the caller.
void FillQuadVertices(SVertex2D* vertices, const QuadCorner& p0, const QuadCorner& p1, float uLeft, float vTop,
                      float uRight, float vBottom);

/// FillQuadVertices, then the six indices of the quad's two triangles, base being the first
/// vertex's index (FillQuadIndices).
void FillQuad(SVertex2D* vertices, unsigned short* indices, unsigned base, const QuadCorner& p0, const QuadCorner& p1,
              float uLeft, float vTop, float uRight, float vBottom);

} // namespace render
