#include "Platform/Magic/Magic.h"

#include "Tests/Platform/Magic/MagicFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace magic;
using namespace magic::fixtures;

ParticleTypeDesc Drawn(float rate, std::uint32_t atlas, bool additive)
{
    ParticleTypeDesc type = Type(rate, 60000.0f);
    type.atlas = atlas;
    type.additive = additive;
    return type;
}

/// Twice the signed area of the quad in screen coordinates (y down): above 0 when clockwise on screen.
float ClockwiseArea(const MagicParticleQuad& quad)
{
    float area = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const MagicVertex& a = quad.corners[i];
        const MagicVertex& b = quad.corners[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

TEST(RenderedListsTest, ConsecutiveTypesOfOneAtlasAndBlendShareAList)
{
    // Rates 1, 2, 3, 4 and 5 a second give that many particles after a second.
    const MagicEmitter emitter = Start(MakeEmitter({Drawn(1.0f, 0, false), Drawn(2.0f, 0, false), Drawn(3.0f, 1, false),
                                                    Drawn(4.0f, 1, true), Drawn(5.0f, 0, false)}));
    Magic_Update(emitter, 1000.0);
    const std::vector<DrawnList> lists = Render(emitter);
    struct Expected
    {
        int texture;
        bool additive;
        std::size_t count;
    };
    const Expected expected[] = {{0, false, 3}, {1, false, 3}, {1, true, 4}, {0, false, 5}};
    ASSERT_EQ(std::size(expected), lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i)
    {
        EXPECT_EQ(expected[i].texture, lists[i].texture) << i;
        EXPECT_EQ(expected[i].additive, lists[i].additive) << i;
        EXPECT_EQ(expected[i].count, lists[i].quads.size()) << i;
    }
}

TEST(RenderedListsTest, QuadsAreClockwiseSquaresOverTheirFrame)
{
    // A 10-pixel particle at (0, 0), one second old; where its first corner lies.
    struct Case
    {
        const char* name;
        float angle;
        float spin;
        float x;
        float y;
    };
    const float diagonal = 5.0f * std::sqrt(2.0f);
    const Case cases[] = {
        {"unturned: top-left", 0.0f, 0.0f, -5.0f, -5.0f},
        {"90 degrees: top-right", 90.0f, 0.0f, 5.0f, -5.0f},
        {"spun 90 degrees in a second", 0.0f, 90.0f, 5.0f, -5.0f},
        {"45 degrees: straight up", 45.0f, 0.0f, 0.0f, -diagonal},
        {"-45 degrees: straight left", 30.0f, -75.0f, -diagonal, 0.0f},
    };
    for (const Case& c : cases)
    {
        ParticleTypeDesc type = Drawn(1.0f, 1, false);
        type.sizes = {{0.0f, 10.0f}};
        type.u0 = 0.25f;
        type.v0 = 0.5f;
        type.u1 = 0.75f;
        type.v1 = 1.0f;
        type.angle = c.angle;
        type.spin = c.spin;
        const MagicEmitter emitter = Start(MakeEmitter({type}));
        Magic_Update(emitter, 2000.0);
        const std::vector<MagicParticleQuad> quads = Quads(emitter);
        ASSERT_EQ(2u, quads.size()) << c.name;
        const MagicParticleQuad& quad = quads[0];
        EXPECT_NEAR(c.x, quad.corners[0].x, 1e-4) << c.name;
        EXPECT_NEAR(c.y, quad.corners[0].y, 1e-4) << c.name;
        EXPECT_NEAR(200.0f, ClockwiseArea(quad), 1e-3) << c.name;
        for (int i = 0; i < 4; ++i)
        {
            const MagicVertex& a = quad.corners[i];
            const MagicVertex& b = quad.corners[(i + 1) % 4];
            EXPECT_NEAR(10.0f, std::hypot(b.x - a.x, b.y - a.y), 1e-4) << c.name << ", edge " << i;
        }
        const float u[4] = {0.25f, 0.75f, 0.75f, 0.25f};
        const float v[4] = {0.5f, 0.5f, 1.0f, 1.0f};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(u[i], quad.corners[i].u) << c.name << ", corner " << i;
            EXPECT_EQ(v[i], quad.corners[i].v) << c.name << ", corner " << i;
        }
        EXPECT_EQ(0xFFFFFFFFu, quad.color);
    }
}

TEST(RenderedListsTest, PictureStaysUntilTheNextOneReplacesIt)
{
    const MagicEmitter first = Start(MakeEmitter({Drawn(2.0f, 0, false), Drawn(1.0f, 1, false)}));
    const MagicEmitter second = Start(MakeEmitter({Drawn(1.0f, 0, false)}));
    Magic_Update(first, 1000.0);
    Magic_Update(second, 1000.0);

    MagicRenderedList list;
    MagicParticleQuad quad;
    ASSERT_EQ(MAGIC_OK, Magic_CreateFirstRenderedParticlesList(first, &list));
    ASSERT_EQ(2, list.count);
    Magic_Update(first, 5000.0); // later updates leave the picture as it was
    EXPECT_EQ(MAGIC_OK, Magic_GetNextParticleVertexes(&quad));
    EXPECT_EQ(MAGIC_OK, Magic_GetNextParticleVertexes(&quad));
    EXPECT_EQ(MAGIC_FAILED, Magic_GetNextParticleVertexes(&quad));
    EXPECT_NE(std::string::npos, magic::test::LastError().find("no further particle"));

    MagicRenderedList other;
    ASSERT_EQ(MAGIC_OK, Magic_CreateFirstRenderedParticlesList(second, &other));
    EXPECT_EQ(1, other.count);
    EXPECT_EQ(MAGIC_FAILED, Magic_CreateNextRenderedParticlesList(&list));
    EXPECT_EQ(0, list.count);
    EXPECT_NE(std::string::npos, magic::test::LastError().find("stale"));
    EXPECT_EQ(MAGIC_OK, Magic_CreateNextRenderedParticlesList(&other));
    EXPECT_EQ(0, other.count);
}

TEST(RenderedListsTest, EmittersOutsideTheirIntervalOrUnknownHaveNoList)
{
    const MagicEmitter stopped = Load(MakeEmitter({Drawn(10.0f, 0, false)}));
    MagicRenderedList list;
    list.count = 7;
    EXPECT_EQ(MAGIC_OK, Magic_CreateFirstRenderedParticlesList(stopped, &list));
    EXPECT_EQ(0, list.count);
    MagicParticleQuad quad;
    EXPECT_EQ(MAGIC_FAILED, Magic_GetNextParticleVertexes(&quad));
    list.count = 7;
    EXPECT_EQ(MAGIC_FAILED, Magic_CreateFirstRenderedParticlesList(1 << 30, &list));
    EXPECT_EQ(0, list.count);
    EXPECT_EQ(MAGIC_FAILED, Magic_CreateFirstRenderedParticlesList(stopped, nullptr));
}

} // namespace
