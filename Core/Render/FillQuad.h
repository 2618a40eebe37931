#pragma once

namespace render
{

struct SVertex2D;

/// One corner of a quad: a position with its z and w.
struct QuadCorner
{
    float x, y, z, w; ///< position
};

/// Writes the quad from p0 (top left) to p1 (bottom right) as four vertices, clockwise from the
/// top left, with the texture corners (uLeft, vTop) and (uRight, vBottom); the top two take z
/// and w from p0, the bottom two from p1. Writes the six indices of its two triangles, base
/// being the first vertex's index: base, base + 1, base + 2, base, base + 2, base + 3. The
/// colours are left to the caller.
void FillQuad(SVertex2D* vertices, unsigned short* indices, unsigned base, const QuadCorner& p0, const QuadCorner& p1,
              float uLeft, float vTop, float uRight, float vBottom);

} // namespace render
