#include "Core/Render/FillQuad.h"

#include "Core/Render/SVertex2D.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

void FillQuadVertices(SVertex2D* vertices, const QuadCorner& p0, const QuadCorner& p1, float uLeft, float vTop,
                      float uRight, float vBottom)
{
    const auto place = [](SVertex2D& vertex, float x, float y, const QuadCorner& depth, float u, float v)
    {
        vertex.x = x;
        vertex.y = y;
        vertex.z = depth.z;
        vertex.w = depth.w;
        vertex.u = u;
        vertex.v = v;
    };
    place(vertices[0], p0.x, p0.y, p0, uLeft, vTop);
    place(vertices[1], p1.x, p0.y, p0, uRight, vTop);
    place(vertices[2], p1.x, p1.y, p1, uRight, vBottom);
    place(vertices[3], p0.x, p1.y, p1, uLeft, vBottom);
}

void FillQuad(SVertex2D* vertices, unsigned short* indices, unsigned base, const QuadCorner& p0, const QuadCorner& p1,
              float uLeft, float vTop, float uRight, float vBottom)
{
    FillQuadVertices(vertices, p0, p1, uLeft, vTop, uRight, vBottom);
    FillQuadIndices(indices, base);
}

} // namespace render
