#include "Core/Render/ParticleEmitter.h"

#include "Core/Math/BoundingBox.h"
#include "Core/Math/Transform.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleSystem.h"
#include "Platform/Magic/Magic.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ParticleFixtures.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Hooks = std::vector<std::string>;
using render::Graphics;
using render::ParticleEmitter;
using test::particles::Effect;
using test::particles::MakeEmitter;
using test::particles::Type;

constexpr int kStopped = ParticleEmitter::STATE_STOPPED;
constexpr int kPlaying = ParticleEmitter::STATE_PLAYING;
constexpr int kInterrupted = ParticleEmitter::STATE_INTERRUPTED;

/// A type of 8-pixel particles at rest, born every 100 ms, living life ms.
magic::ParticleTypeDesc Slow(float life = 10000.0f)
{
    magic::ParticleTypeDesc type = Type(10.0f, life);
    type.sizes = {{0.0f, 8.0f}};
    return type;
}

/// The effects of the tests, over the atlases "atlas.png" and "glow.png":
/// - "steady": one particle every 100 ms, living 10 s;
/// - "smooth" (interpolation on) and "stepped" (off, library step 10 ms): 1000 particles a second;
/// - "burst": one pass of 100 ms of short-lived particles;
/// - "green": "steady" drawing the green quarter of atlas 0;
/// - "pair": one normal particle from atlas 0, one additive from atlas 1, both every 100 ms.
magic::LibraryDesc Effects()
{
    magic::EmitterDesc smooth = MakeEmitter({Type(1000.0f, 10000.0f)});
    magic::EmitterDesc stepped = smooth;
    stepped.interpolation = false;
    stepped.step = 10.0f;
    magic::EmitterDesc burst = MakeEmitter({Type(100.0f, 10.0f)});
    burst.duration = 100.0f;
    magic::ParticleTypeDesc green = Slow();
    green.u0 = 0.5f, green.v0 = 0.0f, green.u1 = 1.0f, green.v1 = 0.5f;
    magic::ParticleTypeDesc glow = Slow();
    glow.additive = true;
    glow.atlas = 1;
    magic::LibraryDesc library;
    library.atlases = {"atlas.png", "glow.png"};
    library.entries = {Effect("steady", MakeEmitter({Slow()})),
                       Effect("smooth", smooth),
                       Effect("stepped", stepped),
                       Effect("burst", burst),
                       Effect("green", MakeEmitter({green})),
                       Effect("pair", MakeEmitter({Slow(), glow}))};
    return library;
}

class ParticleEmitterTest : public test::ParticleFixture
{
protected:
    /// The effects written and loaded, each template keeping its file's interpolation mode.
    void SetUp() override
    {
        ParticleFixture::SetUp();
        WriteEffects(Effects());
        LoadEffects(0);
    }

    /// A copy of the effect called name at (x, y), playing, advanced by seconds.
    static std::unique_ptr<ParticleEmitter> Playing(const std::string& name, double seconds, float x = 0.0f,
                                                    float y = 0.0f)
    {
        auto emitter = Create(name);
        emitter->SetPosition(x, y, magic::MAGIC_POSITION_MOVE_PARTICLES);
        emitter->SetState(kPlaying);
        emitter->Update(seconds);
        return emitter;
    }

    /// The centre of the emitter's first particle, as the library lists it.
    static math::Vector2 FirstCentre(const ParticleEmitter& emitter)
    {
        magic::MagicRenderedList list;
        magic::MagicParticleQuad quad;
        magic::Magic_CreateFirstRenderedParticlesList(emitter.GetHandle(), &list);
        EXPECT_EQ(magic::Magic_GetNextParticleVertexes(&quad), magic::MAGIC_OK);
        return {(quad.corners[0].x + quad.corners[2].x) / 2, (quad.corners[0].y + quad.corners[2].y) / 2};
    }

    /// The hooks among hooks that set the blend mode or the texture, or draw.
    static Hooks BlendTextureAndDraws(const Hooks& hooks)
    {
        Hooks kept;
        for (const std::string& hook : hooks)
        {
            if (hook.rfind("Blend", 0) == 0 || hook.rfind("SetTexture", 0) == 0 || hook.rfind("Draw", 0) == 0)
                kept.push_back(hook);
        }
        return kept;
    }
};

TEST_F(ParticleEmitterTest, StatesStartInterruptAndStopTheEffect)
{
    // "steady" after a quarter second of play holds two particles; a restart clears them.
    using Setup = std::function<void(ParticleEmitter&)>;
    const Setup stopped = [](ParticleEmitter&) {};
    const Setup playing = [](ParticleEmitter& e)
    {
        e.SetState(kPlaying);
        e.Update(0.25);
    };
    const Setup interrupted = [&](ParticleEmitter& e)
    {
        playing(e);
        e.SetState(kInterrupted);
    };
    const Setup interruptedThenStopped = [&](ParticleEmitter& e)
    {
        interrupted(e);
        e.SetState(kStopped);
    };
    struct Case
    {
        const char* name;
        Setup from;
        int to;
        int state;
        bool inInterval;
        bool interrupt;
        int particles;
    };
    const Case cases[] = {
        {"stopped, played", stopped, kPlaying, kPlaying, true, false, 0},
        {"stopped, interrupted", stopped, kInterrupted, kInterrupted, true, true, 0},
        {"playing, played again: nothing happens", playing, kPlaying, kPlaying, true, false, 2},
        {"playing, interrupted: its particles stay", playing, kInterrupted, kInterrupted, true, true, 2},
        {"playing, stopped: its particles are cleared", playing, kStopped, kStopped, false, false, 0},
        {"interrupted, played: it goes on", interrupted, kPlaying, kPlaying, true, false, 2},
        {"interrupted, stopped: left to the library", interrupted, kStopped, kStopped, true, true, 2},
        {"interrupted and stopped, played: it starts over", interruptedThenStopped, kPlaying, kPlaying, true, false, 0},
        {"no such state", playing, 7, kPlaying, true, false, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto emitter = Create("steady");
        c.from(*emitter);
        emitter->SetState(c.to);
        EXPECT_EQ(emitter->GetState(), c.state);
        EXPECT_EQ(magic::Magic_InInterval(emitter->GetHandle()), c.inInterval);
        EXPECT_EQ(magic::Magic_IsInterrupt(emitter->GetHandle()), c.interrupt);
        EXPECT_EQ(LivingParticles(*emitter), c.particles);
    }
    EXPECT_TRUE(LogMentions(L"A particle emitter has no state 7"));
}

TEST_F(ParticleEmitterTest, UpdatesAdvanceByTheFrameTimeOrTheLibraryStepUntilTheEffectEnds)
{
    struct Case
    {
        const char* name;
        const char* effect;
        std::function<void(ParticleEmitter&)> start;
        double dt;
        int state;
        int particles;
    };
    const auto play = [](ParticleEmitter& e) { e.SetState(kPlaying); };
    const Case cases[] = {
        {"interpolation: 16 ms of the frame", "smooth", play, 0.016, kPlaying, 16},
        {"no interpolation: the library's 10 ms", "stepped", play, 0.016, kPlaying, 10},
        {"stopped: nothing", "smooth", [](ParticleEmitter&) {}, 0.016, kStopped, 0},
        {"negative time: nothing", "smooth", play, -1.0, kPlaying, 0},
        {"played once to its end: stopped", "burst", play, 0.2, kStopped, 0},
        {"interrupted, its particles dead: stopped", "steady",
         [](ParticleEmitter& e)
         {
             e.SetState(kPlaying);
             e.Update(0.25);
             e.SetState(kInterrupted);
         },
         20.0, kStopped, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto emitter = Create(c.effect);
        c.start(*emitter);
        emitter->Update(c.dt);
        EXPECT_EQ(emitter->GetState(), c.state);
        EXPECT_EQ(LivingParticles(*emitter), c.particles);
    }
    EXPECT_TRUE(LogMentions(L"cannot advance by a negative or unknown time"));
}

TEST_F(ParticleEmitterTest, LoopModesOneAndTwoPlayOnAndEveryOtherPlaysOnce)
{
    struct Case
    {
        int mode;
        int state; // after twice the effect's pass
    };
    const Case cases[] = {{0, kStopped}, {1, kPlaying}, {2, kPlaying}, {7, kStopped}, {-1, kStopped}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        auto emitter = Create("burst");
        emitter->SetLoopMode(c.mode);
        emitter->SetState(kPlaying);
        emitter->Update(0.1);
        emitter->Update(0.1);
        EXPECT_EQ(emitter->GetState(), c.state);
    }
}

TEST_F(ParticleEmitterTest, APositionModeMovesTheLivingParticlesOrLeavesThem)
{
    struct Case
    {
        int mode;
        float x, y; // the first particle's centre after the move
    };
    const Case cases[] = {{magic::MAGIC_POSITION_MOVE_PARTICLES, 30.0f, 40.0f},
                          {magic::MAGIC_POSITION_KEEP_PARTICLES, 10.0f, 20.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        auto emitter = Playing("steady", 0.1, 10.0f, 20.0f);
        emitter->SetPosition(30.0f, 40.0f, c.mode);
        EXPECT_EQ(emitter->GetPosition().x, 30.0f);
        EXPECT_EQ(emitter->GetPosition().y, 40.0f);
        const math::Vector2 centre = FirstCentre(*emitter);
        EXPECT_EQ(centre.x, c.x);
        EXPECT_EQ(centre.y, c.y);
    }
}

TEST_F(ParticleEmitterTest, ParticlesBecomeTintedTexturedQuadsInOneIndexedDraw)
{
    // Three particles of "green" at (100, 50) behind a picture's draw, under a red half-transparent
    // context colour, through a context translation of (10, 20). The atlas is a plain picture, or
    // a region (the top-right quarter) of a layout's atlas, where the coordinates are mapped.
    mFolder.WriteFile("data/fx/layers.xml", R"(<Layers>
  <Layer name="sheet" width="4" height="4" atlas="atlas.png" tu1="0.5" tv1="0.5" tu2="1" tv2="1"/>
</Layers>)");
    struct Case
    {
        const char* atlas;
        float u0, v0, u1, v1;
    };
    const Case cases[] = {{"atlas.png", 0.5f, 0.0f, 1.0f, 0.5f}, {"sheet", 0.75f, 0.0f, 1.0f, 0.25f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.atlas);
        RestartEngine();
        test::WriteImageFixture(mFolder, "data/fx/atlas.png", "picture.png");
        const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/fx");
        std::unique_ptr<render::Image> region;
        ASSERT_EQ(mRender.CreateImage(L"sheet", layout.get(), region, nullptr), OB_OK);
        magic::LibraryDesc library = Effects();
        library.atlases = {c.atlas, "glow.png"};
        WriteEffects(library, {"sheet"});
        LoadEffects();
        auto emitter = Playing("green", 0.3, 100.0f, 50.0f);
        render::Image picture(std::make_unique<test::RecordingTexture>(&mRender, "pic", 10, 6));
        math::Transform shift;
        shift.Translate(10.0f, 20.0f, 0.0f);
        int count = -1;
        math::BoundingBox raw;
        math::BoundingBox transformed;
        const Hooks hooks = test::RecordFrame(mRender,
                                              [&](Graphics& graphics)
                                              {
                                                  graphics.DrawImage(&picture);
                                                  graphics.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
                                                  graphics.SetTransform(&shift);
                                                  auto particles = graphics.DrawParticles(emitter.get());
                                                  particles->SetCountOut(&count);
                                                  particles->SetBoundsOut(&raw, &transformed);
                                              });

        EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks),
                  (Hooks{"DrawIndexed 3 2 0 2 0 4", "DrawIndexed 3 4 0 6 4 12"}))
            << "after the picture's 4 vertices: 12 vertices, 6 triangles";
        EXPECT_EQ(count, 3);
        const std::vector<render::SVertex2D> vertices = test::Recorded2DVertices(mRender, 4, 12);
        const float x[4] = {95.5f + 10, 103.5f + 10, 103.5f + 10, 95.5f + 10};
        const float y[4] = {45.5f + 20, 45.5f + 20, 53.5f + 20, 53.5f + 20};
        const float u[4] = {c.u0, c.u1, c.u1, c.u0};
        const float v[4] = {c.v0, c.v0, c.v1, c.v1};
        for (unsigned i = 0; i < 12; ++i)
        {
            SCOPED_TRACE(testing::Message() << "vertex " << i);
            const render::SVertex2D& vertex = vertices[i];
            EXPECT_EQ(vertex.x, x[i % 4]);
            EXPECT_EQ(vertex.y, y[i % 4]);
            EXPECT_EQ(vertex.z, 0.0f);
            EXPECT_EQ(vertex.w, 1.0f);
            EXPECT_EQ(vertex.diffuse, 0x7FFF0000u) << "white under (1, 0, 0, 0.5): alpha 127.5 truncated";
            EXPECT_EQ(vertex.specular, 0xFFFFFFFFu);
            EXPECT_EQ(vertex.u, u[i % 4]);
            EXPECT_EQ(vertex.v, v[i % 4]);
        }
        EXPECT_EQ(test::Recorded32Indices(mRender, 0, 18),
                  (std::vector<unsigned>{4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14, 15}));
        // The boxes hold the quads before the context's transform.
        for (const math::BoundingBox* box : {&raw, &transformed})
        {
            EXPECT_EQ(box->min.x, 96.0f);
            EXPECT_EQ(box->min.y, 46.0f);
            EXPECT_EQ(box->max.x, 104.0f);
            EXPECT_EQ(box->max.y, 54.0f);
        }
    }
}

TEST_F(ParticleEmitterTest, EachListDrawsWithItsBlendModeAndTheContextKeepsItsOwn)
{
    // The context draws opaquely before and after the particles; "pair" holds a normal particle
    // from atlas 0 (texture tex0) and an additive one from atlas 1 (tex1).
    struct Case
    {
        const char* name;
        std::set<std::string> absent;                // atlas images not written
        std::function<void(ParticleEmitter&)> after; // what happens after a quarter second of play
        Hooks expected;                              // blend, texture and draw hooks
        int count;
    };
    const auto nothing = [](ParticleEmitter&) {};
    const Case cases[] = {
        {"normal, then additive",
         {},
         nothing,
         {"Blend 1", "SetTexture TextureSampler tex0", "DrawIndexed 3 4 0 4 0 8", "Blend 2",
          "SetTexture TextureSampler tex1", "DrawIndexed 3 4 12 4 8 8", "Blend 0", "DrawIndexed 3 4 24 2 0 4"},
         4},
        {"without its atlas image, the additive list is skipped",
         {"glow.png"},
         nothing,
         {"Blend 1", "SetTexture TextureSampler tex0", "DrawIndexed 3 4 0 4 0 8", "Blend 0",
          "DrawIndexed 3 4 12 2 0 4"},
         2},
        {"interrupted, then stopped: nothing, though the library keeps its particles",
         {},
         [](ParticleEmitter& e)
         {
             e.SetState(kInterrupted);
             e.SetState(kStopped);
         },
         {"DrawIndexed 3 4 0 2 0 4"}, // the render starts opaque
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A render of the case's own, whose textures are named from tex0 on.
        test::RecordingRender render;
        ASSERT_EQ(render.Start(800, 600), OB_OK);
        RestartEngine();
        ClearLog();
        std::filesystem::remove_all(mFolder.Path() / "data");
        WriteEffects(Effects(), c.absent);
        LoadEffects(1, &render);
        auto emitter = Playing("pair", 0.25);
        c.after(*emitter);
        int count = -1;
        int blendAfter = -1;
        const Hooks hooks = test::RecordFrame(render,
                                              [&](Graphics& graphics)
                                              {
                                                  graphics.SetBlendMode(render::BLEND_OPAQUE);
                                                  graphics.DrawParticles(emitter.get())->SetCountOut(&count);
                                                  blendAfter = graphics.GetBlendMode();
                                                  graphics.FillRect(0, 0, 4, 4);
                                              });
        EXPECT_EQ(BlendTextureAndDraws(hooks), c.expected);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(blendAfter, render::BLEND_OPAQUE);
        EXPECT_EQ(LogMentions(L"A particle list draws from atlas image 1, which does not exist"), !c.absent.empty());
        render::ParticleSystem::Instance()->ReleaseAtlases();
    }
}

TEST_F(ParticleEmitterTest, AFailedDrawSaysWhyAndKeepsTheContextsBlendMode)
{
    // Outside a scene the frame's caches have no room.
    auto emitter = Playing("pair", 0.25);
    Graphics graphics(&mRender);
    graphics.SetBlendMode(render::BLEND_OPAQUE);
    int count = -1;
    graphics.DrawParticles(emitter.get())->SetCountOut(&count);
    EXPECT_TRUE(LogMentions(L"The frame's caches have no room for 2 particles"));
    EXPECT_EQ(count, -1) << "not written";
    EXPECT_EQ(graphics.GetBlendMode(), render::BLEND_OPAQUE);
}

} // namespace
