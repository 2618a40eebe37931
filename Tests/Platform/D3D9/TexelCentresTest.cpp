#include "Platform/D3D9/TexelCentres.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

using namespace d3d9;

namespace test
{
namespace
{

/// A vertex as the textured programs read it: position with w, then texture coordinates.
struct Vertex
{
    float x, y, z, w;
    float u, v;
};

constexpr UINT kViewport = 64;
constexpr UINT kTexture = 16;

/// The renderer's projection for a 64-pixel viewport: positions in pixels, y down.
TexelCentres Centres(UINT width = kTexture, UINT height = kTexture)
{
    constexpr float kScale = 2.0f / kViewport;
    const std::array<std::array<float, 4>, 4> projection{
        {{kScale, 0, 0, -1}, {0, -kScale, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    return TexelCentres(projection, D3DVIEWPORT9{0, 0, kViewport, kViewport, 0, 1}, width, height);
}

/// A quad over pixels (x0, y0)-(x1, y1) as the renderer places it (half a pixel up and left),
/// textured (u0, v0)-(u1, v1), every position scaled by w.
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, float w = 1)
{
    x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
    return {{x0 * w, y0 * w, 0, w, u0, v0},
            {x1 * w, y0 * w, 0, w, u1, v0},
            {x1 * w, y1 * w, 0, w, u1, v1},
            {x0 * w, y1 * w, 0, w, u0, v1}};
}

TexelCentres::Vertices Layout(const std::vector<Vertex>& vertices)
{
    TexelCentres::Vertices layout;
    layout.bytes = reinterpret_cast<const std::uint8_t*>(vertices.data());
    layout.size = vertices.size() * sizeof(Vertex);
    layout.stride = sizeof(Vertex);
    layout.positionOffset = 0;
    layout.positionComponents = 4;
    layout.texCoordOffset = offsetof(Vertex, u);
    return layout;
}

/// Two triangles a quad, over quads vertices.
std::vector<std::uint16_t> QuadIndices(int quads)
{
    std::vector<std::uint16_t> indices;
    for (int q = 0; q < quads; ++q)
    {
        const auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                       static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    return indices;
}

bool HoldsForQuads(const std::vector<Vertex>& vertices, const TexelCentres& centres = Centres())
{
    const int quads = static_cast<int>(vertices.size() / 4);
    const std::vector<std::uint16_t> indices = QuadIndices(quads);
    TexelCentres::Indices list;
    list.bytes = reinterpret_cast<const std::uint8_t*>(indices.data());
    list.size = indices.size() * 2;
    return centres.Hold(Layout(vertices), list, 0, static_cast<UINT>(quads * 2));
}

struct QuadCase
{
    const char* name;
    std::vector<Vertex> quad;
    bool expected;
};

TEST(TexelCentresTest, HoldsForQuadsThatMapTexelsOntoPixelsOneToOne)
{
    const float quarter = 0.25f / kTexture; // a quarter of a texel
    const std::vector<QuadCase> cases = {
        {"the whole texture", Quad(4, 2, 20, 18, 0, 0, 1, 1), true},
        {"mirrored both ways", Quad(4, 2, 20, 18, 1, 1, 0, 0), true},
        {"a quarter of it, as from an atlas", Quad(30, 40, 38, 48, 0.5f, 0.25f, 1, 0.75f), true},
        {"every position with w 2", Quad(4, 2, 20, 18, 0, 0, 1, 1, 2), true},
        {"on pixel centres instead of corners", Quad(4.5f, 2.5f, 20.5f, 18.5f, 0, 0, 1, 1), false},
        {"twice as large", Quad(4, 2, 36, 34, 0, 0, 1, 1), false},
        {"a quarter texel off", Quad(4, 2, 20, 18, quarter, 0, 1 + quarter, 1), false},
        {"one pixel short", Quad(4, 2, 19, 18, 0, 0, 1, 1), false},
    };
    for (const QuadCase& c : cases)
        EXPECT_EQ(HoldsForQuads(c.quad), c.expected) << c.name;
}

TEST(TexelCentresTest, RefusesTurnedAndPerspectiveQuadsAndReadsPastTheEnd)
{
    std::vector<Vertex> turned = Quad(4, 2, 20, 18, 0, 0, 1, 1);
    for (Vertex& vertex : turned)
        std::swap(vertex.u, vertex.v); // u now runs down the screen
    EXPECT_FALSE(HoldsForQuads(turned)) << "turned a quarter";

    std::vector<Vertex> perspective = Quad(4, 2, 20, 18, 0, 0, 1, 1);
    for (Vertex* right : {&perspective[1], &perspective[2]})
        right->x *= 2, right->y *= 2, right->w = 2; // the same pixels, w from 1 to 2
    EXPECT_FALSE(HoldsForQuads(perspective)) << "w differs";

    const std::vector<Vertex> quad = Quad(4, 2, 20, 18, 0, 0, 1, 1);
    const std::vector<std::uint16_t> indices = {0, 1, 2, 0, 2, 4};
    TexelCentres::Indices list;
    list.bytes = reinterpret_cast<const std::uint8_t*>(indices.data());
    list.size = indices.size() * 2;
    EXPECT_FALSE(Centres().Hold(Layout(quad), list, 0, 2)) << "an index past the vertices";
    list.baseVertex = -1;
    EXPECT_FALSE(Centres().Hold(Layout(quad), list, 0, 1)) << "an index before the first vertex";
    list.baseVertex = 0;
    EXPECT_FALSE(Centres().Hold(Layout(quad), list, 3, 2)) << "indices past the buffer";
}

TEST(TexelCentresTest, ReadsListsWithoutIndicesAndPositionsWithoutW)
{
    struct Vertex3
    {
        float x, y, z;
        float u, v;
    };
    const std::vector<Vertex> quad = Quad(4, 2, 20, 18, 0, 0, 1, 1);
    std::vector<Vertex3> listed;
    for (int i : {0, 1, 2, 0, 2, 3})
        listed.push_back({quad[i].x, quad[i].y, quad[i].z, quad[i].u, quad[i].v});
    TexelCentres::Vertices layout;
    layout.bytes = reinterpret_cast<const std::uint8_t*>(listed.data());
    layout.size = listed.size() * sizeof(Vertex3);
    layout.stride = sizeof(Vertex3);
    layout.positionComponents = 3;
    layout.texCoordOffset = offsetof(Vertex3, u);
    EXPECT_TRUE(Centres().Hold(layout, {}, 0, 2));
    EXPECT_FALSE(Centres().Hold(layout, {}, 3, 2)) << "vertices past the buffer";
    listed[4].u += 0.5f / kTexture;
    EXPECT_FALSE(Centres().Hold(layout, {}, 0, 2)) << "one corner half a texel off";
}

TEST(TexelCentresTest, GivesUpOnManySmallTrianglesButNotOnManyLargeOnes)
{
    // 100 quads of 4 × 4 pixels from a 4 × 4 texture: one to one, but 8 pixels a triangle.
    std::vector<Vertex> small, large;
    for (int i = 0; i < 100; ++i)
    {
        const auto x = static_cast<float>(i % 10 * 4);
        const auto y = static_cast<float>(i / 10 * 4);
        const std::vector<Vertex> a = Quad(x, y, x + 4, y + 4, 0, 0, 1, 1);
        small.insert(small.end(), a.begin(), a.end());
        const std::vector<Vertex> b = Quad(x, y, x + 16, y + 16, 0, 0, 1, 1);
        large.insert(large.end(), b.begin(), b.end());
    }
    EXPECT_FALSE(HoldsForQuads(small, Centres(4, 4)));
    EXPECT_TRUE(HoldsForQuads(large));
}

} // namespace
} // namespace test
