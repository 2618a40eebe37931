#include "Core/Render/Graphics.h"
#include "Core/Math/BoundingBox.h"
#include "Core/Math/Transform.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/Font.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingIndexBuffer.h"
#include "Tests/Support/RecordingShaderImpl.h"
#include "Tests/Support/RecordingTexture.h"
#include "Tests/Support/RecordingVertexBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Hooks = std::vector<std::string>;
using render::Graphics;
using render::Image;
using render::SVertex2D;
using render::SVertexGeom;

constexpr float kQuarterTurn = 1.5707963267948966f;

/// A started recording render (800 × 600, pixel projection) with a 10 × 6 picture "pic" and a
/// 64 × 16 picture "strip", each owning its texture.
struct Rig
{
    Rig() { EXPECT_EQ(render.Start(800, 600), OB_OK); }

    /// Runs one frame with a back-buffer context around body, replays it and returns the hooks.
    Hooks Frame(const std::function<void(Graphics&)>& body) { return test::RecordFrame(render, body); }

    /// 2D vertices written this frame, from first on.
    std::vector<SVertex2D> Vertices2D(unsigned first, unsigned count) const
    {
        return test::Recorded2DVertices(render, first, count);
    }

    /// Geometry vertices written this frame, from first on.
    std::vector<SVertexGeom> VerticesGeom(unsigned first, unsigned count) const
    {
        return test::RecordedElements<SVertexGeom>(render.GetVertexCache<SVertexGeom>()->GetMainBuffer()->GetImpl(),
                                                   first, count);
    }

    /// 16-bit indices written this frame, from first on.
    std::vector<unsigned short> Indices16(unsigned first, unsigned count) const
    {
        return test::Recorded16Indices(render, first, count);
    }

    /// 32-bit indices written this frame, from first on.
    std::vector<unsigned> Indices32(unsigned first, unsigned count) const
    {
        return test::Recorded32Indices(render, first, count);
    }

    test::LogCapture log;
    test::RecordingRender render;
    Image pic{std::make_unique<test::RecordingTexture>(&render, "pic", 10, 6)};
    Image strip{std::make_unique<test::RecordingTexture>(&render, "strip", 64, 16)};
};

/// The hooks from the first one starting with from to the first draw (inclusive).
Hooks Between(const Hooks& hooks, const std::string& from)
{
    Hooks part;
    for (const std::string& hook : hooks)
    {
        if (part.empty() && hook.rfind(from, 0) != 0)
            continue;
        part.push_back(hook);
        if (hook.rfind("Draw", 0) == 0)
            break;
    }
    return part;
}

/// The hooks from the first draw on.
Hooks FromFirstDraw(const Hooks& hooks)
{
    const auto first =
        std::find_if(hooks.begin(), hooks.end(), [](const std::string& hook) { return hook.rfind("Draw", 0) == 0; });
    return Hooks(first, hooks.end());
}

TEST(GraphicsTest, AnImageDrawRecordsItsStateTextureProjectionAndOneIndexedDraw)
{
    Rig rig;
    const Hooks hooks = rig.Frame([&](Graphics& graphics) { graphics.DrawImage(&rig.pic); });
    const Hooks expected = {"BeginScene",
                            "Shader mult",
                            "Format 0",
                            "VertexBuffer vb0",
                            "IndexBuffer ib0",
                            "Blend 1",
                            "SetMatrix Proj",
                            "SetTexture TextureSampler pic",
                            "DrawIndexed 3 2 0 2 0 4",
                            "EndScene"};
    EXPECT_EQ(hooks, expected);
    EXPECT_EQ(rig.Indices16(0, 6), (std::vector<unsigned short>{0, 1, 2, 0, 2, 3}));
}

TEST(GraphicsTest, ImageCornersForEachKindOfParameterAndContextTransform)
{
    // The 10 × 6 picture's corners after every transform and the half-pixel offset, clockwise
    // from the top left.
    using Draw = std::function<void(Graphics&, Image&)>;
    using Place = std::function<void(math::Transform&)>;
    struct Case
    {
        const char* name;
        Draw draw;
        Place context; // the context's transform, when set
        float corners[8];
    };
    const float p = 0.0003f;
    const Case cases[] = {
        {"untransformed",
         [](Graphics& g, Image& i) { g.DrawImage(&i); },
         nullptr,
         {-0.5f, -0.5f, 9.5f, -0.5f, 9.5f, 5.5f, -0.5f, 5.5f}},
        {"centred",
         [](Graphics& g, Image& i) { g.DrawImage(&i)->SetAlign(2, 2); },
         nullptr,
         {-5.5f, -3.5f, 4.5f, -3.5f, 4.5f, 2.5f, -5.5f, 2.5f}},
        {"right and bottom",
         [](Graphics& g, Image& i) { g.DrawImage(&i)->SetAlign(1, 1); },
         nullptr,
         {-10.5f, -6.5f, -0.5f, -6.5f, -0.5f, -0.5f, -10.5f, -0.5f}},
        {"translated",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Translate(3, 4); },
         nullptr,
         {2.5f, 3.5f, 12.5f, 3.5f, 12.5f, 9.5f, 2.5f, 9.5f}},
        {"rotated",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Rotate(kQuarterTurn); },
         nullptr,
         {-0.5f, -0.5f, -0.5f, -10.5f, 5.5f, -10.5f, 5.5f, -0.5f}},
        {"scaled",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Scale(2, 3); },
         nullptr,
         {-0.5f, -0.5f, 19.5f, -0.5f, 19.5f, 17.5f, -0.5f, 17.5f}},
        {"mirrored",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Scale(-1, 1); },
         nullptr,
         {-0.5f, -0.5f, -10.5f, -0.5f, -10.5f, 5.5f, -0.5f, 5.5f}},
        {"scaled, rotated, translated",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Scale(2, 2).Rotate(kQuarterTurn).Translate(100, 50); },
         nullptr,
         {99.5f, 49.5f, 99.5f, 29.5f, 111.5f, 29.5f, 111.5f, 49.5f}},
        {"parameter translation of 0.0001 skipped",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Scale(1, 1).Translate(0.0001f, 0); },
         nullptr,
         {-0.5f, -0.5f, 9.5f, -0.5f, 9.5f, 5.5f, -0.5f, 5.5f}},
        {"parameter translation of 0.0003 applied",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Scale(1, 1).Translate(0.0003f, 0); },
         nullptr,
         {p - 0.5f, -0.5f, 10 + p - 0.5f, -0.5f, 10 + p - 0.5f, 5.5f, p - 0.5f, 5.5f}},
        {"context translation of 0.0001 skipped",
         [](Graphics& g, Image& i) { g.DrawImage(&i); },
         [](math::Transform& t) { t.Translate(0.0001f, 0, 0); },
         {-0.5f, -0.5f, 9.5f, -0.5f, 9.5f, 5.5f, -0.5f, 5.5f}},
        {"context translation of 0.0003 applied",
         [](Graphics& g, Image& i) { g.DrawImage(&i); },
         [](math::Transform& t) { t.Translate(0.0003f, 0, 0); },
         {p - 0.5f, -0.5f, 10 + p - 0.5f, -0.5f, 10 + p - 0.5f, 5.5f, p - 0.5f, 5.5f}},
        {"context rotation",
         [](Graphics& g, Image& i) { g.DrawImage(&i); },
         [](math::Transform& t) { t.Rotate(0, 0, kQuarterTurn); },
         {-0.5f, -0.5f, -0.5f, 9.5f, -6.5f, 9.5f, -6.5f, -0.5f}},
        {"parameter, then context",
         [](Graphics& g, Image& i) { g.DrawImage(&i).Translate(3, 4); },
         [](math::Transform& t) { t.Scale(2, 2, 1); },
         {5.5f, 7.5f, 25.5f, 7.5f, 25.5f, 19.5f, 5.5f, 19.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        math::Transform context;
        if (c.context)
            c.context(context);
        const Hooks hooks = rig.Frame(
            [&](Graphics& graphics)
            {
                graphics.SetTransform(c.context ? &context : nullptr);
                c.draw(graphics, rig.pic);
            });
        EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), Hooks{"DrawIndexed 3 2 0 2 0 4"}) << "drawn once";
        const std::vector<SVertex2D> vertices = rig.Vertices2D(0, 4);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(vertices[i].x, c.corners[2 * i], 1e-5) << "corner " << i;
            EXPECT_NEAR(vertices[i].y, c.corners[2 * i + 1], 1e-5) << "corner " << i;
            EXPECT_EQ(vertices[i].z, 0.0f);
            EXPECT_EQ(vertices[i].w, 1.0f);
        }
    }
}

TEST(GraphicsTest, TextureCoordinatesOfSourceRectanglesFlipsAndAtlasRegions)
{
    test::RecordingRender render;
    test::RecordingTexture atlas(&render, "atlas", 256, 128);
    struct Case
    {
        const char* name;
        std::function<void(Graphics&, Image&, Image&)> draw;
        float uLeft, vTop, uRight, vBottom;
    };
    const Case cases[] = {
        {"whole", [](Graphics& g, Image& strip, Image&) { g.DrawImage(&strip); }, 0, 0, 1, 1},
        {"source rectangle", [](Graphics& g, Image& strip, Image&) { g.DrawImageRect(&strip, 16, 0, 16, 16); }, 0.25f,
         0, 0.5f, 1},
        {"flipped across",
         [](Graphics& g, Image& strip, Image&) { g.DrawImageRect(&strip, 16, 0, 16, 16)->SetFlip(true, false); }, 0.5f,
         0, 0.25f, 1},
        {"flipped down",
         [](Graphics& g, Image& strip, Image&) { g.DrawImageRect(&strip, 0, 4, 64, 8)->SetFlip(false, true); }, 0,
         0.75f, 1, 0.25f},
        {"atlas region", [](Graphics& g, Image&, Image& region) { g.DrawImage(&region); }, 0.25f, 0.5f, 0.75f, 0.75f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        base::ImageInfo info(L"button", base::Rect(0, 0, 128, 32), 255, 0, true, false, 1.0f);
        info.isAtlas = true;
        info.textureRect = {0.25f, 0.5f, 0.5f, 0.25f};
        Image region;
        region.SetTexture(&atlas, info);
        rig.Frame([&](Graphics& graphics) { c.draw(graphics, rig.strip, region); });
        const std::vector<SVertex2D> v = rig.Vertices2D(0, 4);
        const float expected[4][2] = {
            {c.uLeft, c.vTop}, {c.uRight, c.vTop}, {c.uRight, c.vBottom}, {c.uLeft, c.vBottom}};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(v[i].u, expected[i][0]) << "corner " << i;
            EXPECT_FLOAT_EQ(v[i].v, expected[i][1]) << "corner " << i;
        }
    }
}

TEST(GraphicsTest, EachDrawOfAPictureTakesTheCornersOfItsOwnRectangleAndRegion)
{
    // One picture drawn whole and in part by turns, and a region placed elsewhere between two
    // draws: every quad has the texture corners of its own rectangle and region.
    Rig rig;
    test::RecordingTexture atlas(&rig.render, "atlas", 256, 128);
    base::ImageInfo info(L"button", base::Rect(0, 0, 128, 32), 255, 0, true, false, 1.0f);
    info.isAtlas = true;
    info.textureRect = {0.25f, 0.5f, 0.5f, 0.25f};
    Image region;
    region.SetTexture(&atlas, info);
    rig.Frame(
        [&](Graphics& graphics)
        {
            graphics.DrawImage(&rig.strip);
            graphics.DrawImageRect(&rig.strip, 16, 0, 16, 16);
            graphics.DrawImage(&rig.strip);
            graphics.DrawImage(&region);
            info.textureRect = {0.0f, 0.0f, 0.5f, 0.5f};
            region.SetTexture(&atlas, info);
            graphics.DrawImage(&region);
        });
    const float expected[5][4] = {
        {0, 0, 1, 1}, {0.25f, 0, 0.5f, 1}, {0, 0, 1, 1}, {0.25f, 0.5f, 0.75f, 0.75f}, {0, 0, 0.5f, 0.5f}};
    const std::vector<SVertex2D> v = rig.Vertices2D(0, 20);
    for (int quad = 0; quad < 5; ++quad)
    {
        SCOPED_TRACE(quad);
        EXPECT_FLOAT_EQ(v[4 * quad].u, expected[quad][0]);
        EXPECT_FLOAT_EQ(v[4 * quad].v, expected[quad][1]);
        EXPECT_FLOAT_EQ(v[4 * quad + 2].u, expected[quad][2]);
        EXPECT_FLOAT_EQ(v[4 * quad + 2].v, expected[quad][3]);
    }
}

TEST(GraphicsTest, ColourAndTintAreThePackedWordsOfEveryCorner)
{
    struct Case
    {
        math::Color colour;
        float tint;
        std::uint32_t diffuse;
        std::uint32_t specular; // green weights the colour, blue the texture
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 0.0f, 0xFFFFFFFF, 0x000000FF},
        {{1, 0, 0, 0.5f}, 1.0f, 0x7FFF0000, 0x0000FF00},
        {{0.2f, 0.4f, 0.6f, 1}, 0.5f, 0xFF336699, 0x00007F80},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tint);
        Rig rig;
        rig.Frame(
            [&](Graphics& graphics)
            {
                graphics.SetColor(c.colour);
                graphics.SetTintAmount(c.tint);
                graphics.DrawImage(&rig.pic);
            });
        for (const SVertex2D& vertex : rig.Vertices2D(0, 4))
        {
            EXPECT_EQ(vertex.diffuse, c.diffuse);
            EXPECT_EQ(vertex.specular, c.specular);
        }
    }
}

TEST(GraphicsTest, ShaderChoiceAndBlendModeReachTheRecordedState)
{
    struct Case
    {
        const char* name;
        std::function<void(Graphics&, render::ShaderTextured&)> setup;
        int type;
        Hooks state; // the state recorded before the draw
    };
    const Case cases[] = {
        {"defaults",
         [](Graphics&, render::ShaderTextured&) {},
         Graphics::SHADER_TEXTURED_MULT,
         {"Shader mult", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 1"}},
        {"type 0 changes nothing",
         [](Graphics& g, render::ShaderTextured&) { g.SetShaderType(0); },
         Graphics::SHADER_TEXTURED_MULT,
         {"Shader mult", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 1"}},
        {"tint",
         [](Graphics& g, render::ShaderTextured&) { g.SetShaderType(2); },
         Graphics::SHADER_TEXTURED_TINT,
         {"Shader tint", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 1"}},
        {"a shader of the caller's",
         [](Graphics& g, render::ShaderTextured& own) { g.SetShader(&own); },
         Graphics::SHADER_CUSTOM,
         {"Shader own", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 1"}},
        {"no shader: textured multiply",
         [](Graphics& g, render::ShaderTextured&) { g.SetShader(nullptr); },
         Graphics::SHADER_CUSTOM,
         {"Shader mult", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 1"}},
        {"additive",
         [](Graphics& g, render::ShaderTextured&) { g.SetBlendMode(2); },
         Graphics::SHADER_TEXTURED_MULT,
         {"Shader mult", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0", "Blend 2"}},
        {"opaque",
         [](Graphics& g, render::ShaderTextured&) { g.SetBlendMode(0); },
         Graphics::SHADER_TEXTURED_MULT,
         {"Shader mult", "Format 0", "VertexBuffer vb0", "IndexBuffer ib0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        render::ShaderTextured own(std::make_unique<test::RecordingShaderImpl>(&rig.render, "own"), &rig.render);
        ASSERT_EQ(own.BindVariables(), OB_OK);
        int type = -1;
        const Hooks hooks = rig.Frame(
            [&](Graphics& graphics)
            {
                c.setup(graphics, own);
                type = graphics.GetShaderType();
                graphics.DrawImage(&rig.pic);
            });
        EXPECT_EQ(type, c.type);
        Hooks state = c.state;
        state.insert(state.end(), {"SetMatrix Proj", "SetTexture TextureSampler pic", "DrawIndexed 3 2 0 2 0 4"});
        EXPECT_EQ(Between(hooks, "Shader"), state);
    }
}

TEST(GraphicsTest, DrawsOfOneStateMergeAndAnyChangeSplitsThem)
{
    struct Case
    {
        const char* name;
        std::function<void(Graphics&, Image&, Image&)> between; // draws the second picture
        Hooks tail;                                             // the hooks from the first draw on
    };
    const Case cases[] = {
        {"same state",
         [](Graphics& g, Image& pic, Image&) { g.DrawImage(&pic).Translate(20, 0); },
         {"DrawIndexed 3 2 0 4 0 8", "EndScene"}},
        // A program's variables, once set, are all sent again with any change.
        {"another texture",
         [](Graphics& g, Image&, Image& strip) { g.DrawImage(&strip); },
         {"DrawIndexed 3 2 0 2 0 4", "SetMatrix Proj", "SetTexture TextureSampler strip", "DrawIndexed 3 2 6 2 4 4",
          "EndScene"}},
        {"another blend mode",
         [](Graphics& g, Image& pic, Image&)
         {
             g.SetBlendMode(2);
             g.DrawImage(&pic);
         },
         {"DrawIndexed 3 2 0 2 0 4", "Blend 2", "DrawIndexed 3 2 6 2 4 4", "EndScene"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Hooks hooks = rig.Frame(
            [&](Graphics& graphics)
            {
                graphics.DrawImage(&rig.pic);
                c.between(graphics, rig.pic, rig.strip);
            });
        EXPECT_EQ(FromFirstDraw(hooks), c.tail);
        EXPECT_EQ(rig.Indices16(6, 6), (std::vector<unsigned short>{4, 5, 6, 4, 6, 7}));
    }
}

TEST(GraphicsTest, AFrameOfManyImagesDrawsOncePerBufferTheirIndicesPatterned)
{
    // 12000 pictures: their quads fill the 2D cache's main buffer (10240 quads) and 1760 more
    // go to an extra vertex buffer. The first 1706 quads fill the 16-bit index cache's main
    // buffer; every later one takes its indices from the quad pattern ("ib2"), so the frame
    // draws once per index and vertex buffer.
    constexpr unsigned kImages = 12000;
    Rig rig;
    const Hooks hooks = rig.Frame(
        [&](Graphics& graphics)
        {
            for (unsigned i = 0; i < kImages; ++i)
                graphics.DrawImage(&rig.pic).Translate(static_cast<float>(i % 700), static_cast<float>(i / 700));
        });
    EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks),
              (Hooks{"DrawIndexed 3 2 0 3412 0 6824", "DrawIndexed 3 2 10236 17068 6824 34136",
                     "DrawIndexed 3 2 0 3520 0 7040"}));
    const Hooks switches = {"IndexBuffer ib0", "IndexBuffer ib2", "VertexBuffer vb2"};
    for (const std::string& hook : switches)
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), hook), 1) << hook;
    // Picture 5000 (vertices 20000 on, at 100, 7 before the half-pixel offset).
    const std::vector<SVertex2D> vertices = rig.Vertices2D(20000, 4);
    const float corners[4][2] = {{99.5f, 6.5f}, {109.5f, 6.5f}, {109.5f, 12.5f}, {99.5f, 12.5f}};
    for (unsigned i = 0; i < 4; ++i)
    {
        EXPECT_EQ(vertices[i].x, corners[i][0]) << i;
        EXPECT_EQ(vertices[i].y, corners[i][1]) << i;
    }
}

TEST(GraphicsTest, LinesAndRectanglesAreGeometryInTheContextColour)
{
    Rig rig;
    const Hooks hooks = rig.Frame(
        [](Graphics& graphics)
        {
            graphics.SetColor({1, 0, 0, 0.5f});
            graphics.FillRect(10, 20, 30, 40);
            graphics.DrawLine({1, 2, 3}, {4, 5, 6});
        });
    const Hooks expected = {"Shader geom", "Format 1",       "VertexBuffer vb1",        "IndexBuffer ib1",
                            "Blend 1",     "SetMatrix Proj", "DrawIndexed 3 4 0 2 0 4", "Draw 1 4 1"};
    EXPECT_EQ(Between(hooks, "Shader"), Hooks(expected.begin(), expected.end() - 1));
    EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), Hooks(expected.end() - 2, expected.end()))
        << "no state change between them";
    const std::vector<SVertexGeom> vertices = rig.VerticesGeom(0, 6);
    const float positions[6][3] = {{9.5f, 19.5f, 0}, {39.5f, 19.5f, 0}, {39.5f, 59.5f, 0},
                                   {9.5f, 59.5f, 0}, {0.5f, 1.5f, 0},   {3.5f, 4.5f, 0}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(vertices[i].x, positions[i][0]) << i;
        EXPECT_EQ(vertices[i].y, positions[i][1]) << i;
        EXPECT_EQ(vertices[i].z, positions[i][2]) << i << ": z is flattened";
        EXPECT_EQ(vertices[i].diffuse, 0x7FFF0000u) << i;
    }
    EXPECT_EQ(rig.Indices32(0, 6), (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
}

TEST(GraphicsTest, ACustomDrawDerivesItsPrimitiveCountFromTheVerticesOrIndices)
{
    struct Case
    {
        render::PrimitiveType type;
        unsigned vertices;
        unsigned indices; // 0: a plain draw
        const char* draw; // "" when nothing is drawn
    };
    const Case cases[] = {
        {render::PRIMITIVE_TRIANGLE_STRIP, 6, 0, "Draw 4 0 4"},
        {render::PRIMITIVE_TRIANGLE_FAN, 5, 0, "Draw 5 0 3"},
        {render::PRIMITIVE_LINE_STRIP, 3, 0, "Draw 2 0 2"},
        {render::PRIMITIVE_LINE_LIST, 5, 0, "Draw 1 0 2"},
        {render::PRIMITIVE_POINT_LIST, 3, 0, "Draw 0 0 3"},
        {render::PRIMITIVE_TRIANGLE_LIST, 4, 9, "DrawIndexed 3 4 0 3 0 4"},
        // Too few vertices for one primitive: nothing, rather than a count wrapped around.
        {render::PRIMITIVE_TRIANGLE_STRIP, 1, 0, ""},
        {render::PRIMITIVE_LINE_STRIP, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " of " + std::to_string(c.vertices));
        Rig rig;
        const Hooks hooks = rig.Frame(
            [&](Graphics& graphics)
            {
                SVertexGeom* vertices = nullptr;
                render::CacheAllocation<render::VertexBuffer<SVertexGeom>> room;
                ASSERT_EQ(rig.render.GetVertexCache<SVertexGeom>()->Allocate(8, vertices, room), OB_OK);
                render::DrawCustomParam payload(&graphics, c.type, vertices,
                                                *render::VertexFormatRegistry::Get(SVertexGeom::kFormatId), room.first,
                                                c.vertices, room.buffer->GetImpl(), graphics.GetGeomShader());
                unsigned* indices = nullptr;
                render::CacheAllocation<render::IndexBuffer<unsigned>> indexRoom;
                ASSERT_EQ(rig.render.GetIndexCache32()->Allocate(9, indices, indexRoom), OB_OK);
                if (c.indices > 0)
                    payload.SetIndices(indexRoom.first, c.indices, indexRoom.buffer->GetImpl());
                render::DrawUntransformedParam<render::DrawCustomParam> draw(payload);
            });
        EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), *c.draw != '\0' ? Hooks{c.draw} : Hooks{});
    }
}

TEST(GraphicsTest, MovingAParameterTakesItsDrawAlong)
{
    Rig rig;
    const Hooks hooks = rig.Frame(
        [&](Graphics& graphics)
        {
            auto source = graphics.DrawImage(&rig.pic);
            auto moved = source.Translate(5, 0);
            EXPECT_FALSE(source.IsPending());
            EXPECT_TRUE(moved.IsPending());
            auto again = source.Translate(7, 0);
            EXPECT_FALSE(again.IsPending()) << "a parameter that is not pending hands on no draw";
            auto taken = std::move(moved);
            EXPECT_FALSE(moved.IsPending());
        });
    EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), Hooks{"DrawIndexed 3 2 0 2 0 4"});
    EXPECT_EQ(rig.Vertices2D(0, 1)[0].x, 4.5f);
}

TEST(GraphicsTest, DrawsThatCannotHappenSayWhyAndDrawNothing)
{
    const std::wstring text = L"text";
    struct Case
    {
        const char* name;
        std::function<void(Graphics&)> draw;
        const wchar_t* said;
    };
    const Case cases[] = {
        {"no picture", [](Graphics& g) { g.DrawImage(nullptr); }, L"at least one pixel"},
        {"an empty picture",
         [](Graphics& g)
         {
             Image empty;
             g.DrawImageRect(&empty, 0, 0, 4, 4);
         },
         L"at least one pixel"},
        {"text without a font", [&text](Graphics& g) { g.DrawText(text); }, L"A text draw needs a font"},
        {"particles without an emitter", [](Graphics& g) { g.DrawParticles(nullptr); },
         L"A particle draw needs an emitter"},
        {"a context without a render",
         [](Graphics&)
         {
             Graphics none(static_cast<render::Render*>(nullptr));
             none.FillRect(0, 0, 4, 4);
         },
         L"A drawing context needs a render"},
        {"a target without a texture",
         [](Graphics&)
         {
             render::RenderTarget target(nullptr, false);
             Graphics none(&target);
             EXPECT_EQ(none.Clear(render::CLEAR_TARGET, {0, 0, 0, 1}, 1, 0), OB_FAIL);
         },
         L"needs a render target with a texture"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Hooks hooks = rig.Frame(c.draw);
        EXPECT_TRUE(rig.log.Mentions(c.said));
        EXPECT_EQ(hooks, (Hooks{"BeginScene", "EndScene"}));
    }
}

TEST(GraphicsTest, OutsideAScene)
{
    Rig rig;
    Graphics graphics(&rig.render);
    EXPECT_FALSE(graphics.FillRect(0, 0, 4, 4).IsPending());
    EXPECT_TRUE(rig.log.Mentions(L"no room for a line or rectangle"));
    graphics.DrawImage(&rig.pic);
    EXPECT_TRUE(rig.log.Mentions(L"A draw failed and does not appear"));
    EXPECT_EQ(rig.render.RecordedBytes(), "") << "nothing recorded";
}

TEST(GraphicsTest, ARenderTargetContextOpensAndFlushesItsOwnScene)
{
    Rig rig;
    std::unique_ptr<render::RenderTarget> target;
    ASSERT_EQ(rig.render.CreateRenderTarget(32, 16, target, true), OB_OK);
    target->SetViewport(2, 3, 0.5f, 0.5f);
    ASSERT_TRUE(rig.render.BeginFrame());
    {
        Graphics graphics(target.get());
        EXPECT_TRUE(graphics.HasBegunScene());
        EXPECT_EQ(&graphics.GetProjection(), &target->GetProjection());
        EXPECT_EQ(graphics.Clear(render::CLEAR_TARGET, {0, 0, 0, 1}, 1, 0), OB_OK);
        graphics.DrawImage(&rig.pic);
        EXPECT_EQ(graphics.Flush(), OB_OK);
        EXPECT_FALSE(graphics.HasBegunScene());
        EXPECT_EQ(graphics.Flush(), OB_OK) << "nothing more to end";
    }
    const Hooks expected = {"BeginScene",
                            "Target tex0",
                            "Clear 1 0 0 0 1 1 0",
                            "Shader mult",
                            "Format 0",
                            "VertexBuffer vb0",
                            "IndexBuffer ib0",
                            "Blend 1",
                            "Scissor 0",
                            "ScissorRect 2 3 0 0", // through the target's viewport
                            "SetMatrix Proj",
                            "SetTexture TextureSampler pic",
                            "DrawIndexed 3 2 0 2 0 4",
                            "EndScene"};
    EXPECT_EQ(rig.render.TakeHooks(), expected);
    EXPECT_FALSE(rig.render.IsInScene());

    // Within the frame's scene the context leaves the scene to the frame.
    rig.Frame(
        [&](Graphics& frame)
        {
            Graphics graphics(target.get());
            EXPECT_FALSE(graphics.HasBegunScene());
            EXPECT_EQ(&frame.GetProjection(), &rig.render.GetProjection());
        });
    EXPECT_FALSE(rig.log.Mentions(L"was not flushed"));
}

/// A font whose every text is one box of a fixed size: its glyph vertices are that box, and
/// where the text parameter's vertex step puts the box's top-left corner is kept.
class BoxFont : public render::Font
{
public:
    BoxFont(float width, float height, float base) : mWidth(width), mHeight(height) { mBase = base; }

    OBResultEnum Release() override { return OB_OK; }
    bool HasGlyph(unsigned short) const override { return true; }

    OBResultEnum RenderText(Graphics* graphics, render::DrawTextParam* param, const std::wstring&,
                            const render::TextLayout&, float out[2]) override
    {
        if (out != nullptr)
            out[0] = mWidth, out[1] = mHeight;
        if (graphics == nullptr || param == nullptr)
            return OB_OK;
        SVertex2D box[4] = {};
        box[1].x = box[2].x = mWidth;
        box[2].y = box[3].y = mHeight;
        const OBResultEnum result =
            param->AlignAndTransform(box, *render::VertexFormatRegistry::Get(SVertex2D::kFormatId), 4);
        corner = {box[0].x, box[0].y, box[0].z};
        ++drawn;
        return result;
    }

    math::Vector3 corner; ///< the box's top-left corner after the vertex step of the last draw
    int drawn = 0;        ///< draws that emitted the box

protected:
    OBResultEnum OnLoad() override { return OB_OK; }
    OBResultEnum OnUnLoad() override { return OB_OK; }

private:
    float mWidth;
    float mHeight;
};

TEST(GraphicsTest, TextIsAlignedAsAWholeAndReportsItsSizeAndBounds)
{
    struct Case
    {
        const char* name;
        float width, height;
        int horizontal, vertical;
        float dx, dy;
    };
    const Case cases[] = {
        {"left top", 7, 7, 0, 0, 0, 0},    {"right", 7, 7, 1, 0, -7, 0},  {"centred 7", 7, 7, 2, 2, -4, -3},
        {"centred 5", 5, 5, 2, 2, -3, -2}, {"bottom", 7, 6, 0, 1, 0, -6}, {"baseline", 7, 6, 0, 3, 0, -5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        BoxFont font(c.width, c.height, 5);
        const std::wstring text = L"text";
        float width = 0;
        float height = 0;
        math::BoundingBox bounds;
        math::Transform context;
        context.Translate(100, 0, 0);
        rig.Frame(
            [&](Graphics& graphics)
            {
                graphics.SetFont(&font);
                graphics.SetTransform(&context);
                auto param = graphics.DrawText(text);
                param->SetAlign(c.horizontal, c.vertical);
                param->SetSizeOut(&width, &height);
                param->SetBoundsOut(&bounds);
            });
        EXPECT_EQ(font.drawn, 1);
        EXPECT_EQ(font.corner.x, 100 + c.dx);
        EXPECT_EQ(font.corner.y, c.dy);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(bounds.min.x, 100 + c.dx);
        EXPECT_EQ(bounds.min.y, c.dy);
        EXPECT_EQ(bounds.max.x, 100 + c.dx + c.width);
        EXPECT_EQ(bounds.max.y, c.dy + c.height);
    }
}

TEST(GraphicsTest, MeasuringTextDrawsNothing)
{
    test::LogCapture log;
    BoxFont font(8, 4, 3);
    const std::wstring text = L"text";
    float width = 0;
    math::BoundingBox bounds;
    {
        auto measure = font.MeasureText(text);
        measure->SetAlign(2, 2);
        measure->SetSizeOut(&width, nullptr);
        measure->SetBoundsOut(&bounds);
    }
    EXPECT_EQ(font.drawn, 0);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(bounds.min.x, -4);
    EXPECT_EQ(bounds.min.y, -2);
    EXPECT_EQ(bounds.max.x, 4);
    EXPECT_EQ(bounds.max.y, 2);

    // Without a font the draw fails and says why.
    Rig rig;
    rig.Frame([&](Graphics& graphics) { graphics.DrawText(text); });
    EXPECT_TRUE(rig.log.Mentions(L"A text draw needs a font"));
}

TEST(GraphicsTest, AStoppedEmitterDrawsNoParticlesAndEmptiesItsBounds)
{
    Rig rig;
    render::ParticleEmitter emitter;
    int count = -1;
    math::BoundingBox raw;
    math::BoundingBox transformed;
    raw.Extend({1, 2, 3});
    transformed.Extend({1, 2, 3});
    const Hooks hooks = rig.Frame(
        [&](Graphics& graphics)
        {
            auto param = graphics.DrawParticles(&emitter);
            param->SetCountOut(&count);
            param->SetBoundsOut(&raw, &transformed);
        });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(raw.min.x, FLT_MAX);
    EXPECT_EQ(transformed.max.x, -FLT_MAX);
    EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), Hooks{});
    EXPECT_FALSE(rig.log.Mentions(L"failed"));
}

} // namespace
