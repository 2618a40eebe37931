#include "Core/Render/Render.h"
#include "Core/Math/Color.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/SVertexRT.h"
#include "Core/Render/Shader.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingIndexBuffer.h"
#include "Tests/Support/RecordingShaderImpl.h"
#include "Tests/Support/RecordingShaderVariable.h"
#include "Tests/Support/RecordingTexture.h"
#include "Tests/Support/RecordingVertexBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{

using Hooks = std::vector<std::string>;
using render::PRIMITIVE_LINE_LIST;
using render::PRIMITIVE_POINT_LIST;
using render::PRIMITIVE_TRIANGLE_FAN;
using render::PRIMITIVE_TRIANGLE_LIST;
using render::PRIMITIVE_TRIANGLE_STRIP;

/// A started recording render with a program "prog" (one pointer variable "Proj"), a 2D vertex
/// buffer "quads", a 16-bit index buffer "indices", a target texture "rt" and a state block
/// that names the program and both buffers.
struct Rig
{
    Rig()
    {
        EXPECT_EQ(render.Start(800, 600), OB_OK);
        EXPECT_EQ(quads.Create(*render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId), 64, true), OB_OK);
        EXPECT_EQ(indices.Create(2, 64, true), OB_OK);
        auto variable = std::make_unique<test::RecordingShaderVariable>(&program, "Proj");
        proj = variable.get();
        EXPECT_EQ(program.AppendVariable(std::move(variable)), OB_OK);
        proj->Set(&matrix);
        state.shader = &program;
        state.vertexBuffer = &quads;
        state.indexBuffer = &indices;
    }

    /// Runs one frame around body, replays it and returns the hooks the replay called.
    Hooks Frame(const std::function<void()>& body, OBResultEnum replay = OB_OK)
    {
        render.hooks.clear();
        EXPECT_TRUE(render.BeginFrame());
        EXPECT_EQ(render.BeginScene(), OB_OK);
        body();
        EXPECT_EQ(render.EndScene(), OB_OK);
        EXPECT_EQ(render.Present(), OB_OK);
        EXPECT_EQ(render.ExecuteCommandBuffer(), replay);
        return render.TakeHooks();
    }

    /// Hands the state block to the render.
    void Commit(bool force = true) { EXPECT_EQ(render.SetState(&state, force), OB_OK); }

    /// Queues a triangle-list draw.
    void Draw(unsigned first, unsigned count)
    {
        EXPECT_EQ(render.DrawPrimitive(PRIMITIVE_TRIANGLE_LIST, first, count), OB_OK);
    }

    test::LogCapture log;
    test::RecordingRender render;
    test::RecordingShaderImpl program{&render, "prog"};
    test::RecordingVertexBuffer quads{&render, "quads"};
    test::RecordingIndexBuffer indices{&render, "indices"};
    test::RecordingTexture target{&render, "rt", 256, 128};
    test::RecordingShaderVariable* proj = nullptr;
    math::Matrix4 matrix;
    render::RenderState state;
};

/// The hooks from the first draw to the scene's end (exclusive).
Hooks FromFirstDraw(const Hooks& hooks)
{
    Hooks tail;
    bool started = false;
    for (const std::string& hook : hooks)
    {
        started = started || hook.rfind("Draw", 0) == 0;
        if (hook == "EndScene")
            break;
        if (started)
            tail.push_back(hook);
    }
    return tail;
}

/// The whole state recorded again after the recorded state was lost, up to the first draw.
const Hooks kFullState = {"BeginScene",          "Target backbuffer",   "Shader prog",     "Format 0",
                          "VertexBuffer quads",  "IndexBuffer indices", "Blend 0",         "Scissor 0",
                          "ScissorRect 0 0 0 0", "Depth 0 0",           "SetVariable Proj"};

Hooks Concat(Hooks a, const Hooks& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RenderTest, FrameRecordsTheCommandFormatByteForByteAndReplaysIt)
{
    Rig rig;
    rig.state.target = &rig.target;
    rig.state.blendMode = 1;
    rig.state.scissorEnable = true;
    const float rect[4] = {10.7f, 20.2f, 100.9f, 50.5f};
    std::copy(rect, rect + 4, rig.state.scissorRect);
    rig.state.depthEnable = true;
    rig.state.depthWrite = false;
    const math::Color colour(0.25f, 0.5f, 0.75f, 1.0f);

    ASSERT_TRUE(rig.render.BeginFrame());
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    rig.Commit();
    ASSERT_EQ(rig.render.Clear(render::CLEAR_TARGET | render::CLEAR_DEPTH, &colour, 1.0f, 0), OB_OK);
    ASSERT_EQ(rig.render.DrawIndexedPrimitive(PRIMITIVE_TRIANGLE_LIST, 0, 2, 0, 4), OB_OK);
    ASSERT_EQ(rig.render.EndScene(), OB_OK);
    ASSERT_EQ(rig.render.Present(), OB_OK);

    using test::AddressBytes;
    using test::Byte;
    using test::F32;
    using test::I32;
    using test::U32;
    const std::string expected =
        U32(1) + U32(4) + AddressBytes(&rig.target) +                                               // scene, target
        U32(0) + U32(3) + F32(0.25f) + F32(0.5f) + F32(0.75f) + F32(1.0f) + F32(1.0f) + U32(0) +    // clear
        U32(6) + AddressBytes(&rig.program) + U32(8) + U32(0) + U32(9) + AddressBytes(&rig.quads) + // program, vertices
        U32(10) + AddressBytes(&rig.indices) + U32(11) + U32(1) +                                   // indices, blend
        U32(12) + Byte(1) + U32(13) + I32(10) + I32(20) + I32(100) + I32(50) +                      // scissor
        U32(14) + Byte(1) + Byte(0) +                                                               // depth
        U32(7) + AddressBytes(&rig.program) + Byte(1) + Byte(0) + AddressBytes(&rig.matrix) +       // variables
        U32(17) + U32(3) + U32(2) + U32(0) + U32(2) + U32(0) + U32(4) +                             // draw
        U32(2) + U32(3);                                                                            // end, present
    EXPECT_EQ(rig.render.RecordedBytes(), expected);

    ASSERT_EQ(rig.render.ExecuteCommandBuffer(), OB_OK);
    const Hooks hooks = {"BeginScene",
                         "Target rt",
                         "Clear 3 0.25 0.5 0.75 1 1 0",
                         "Shader prog",
                         "Format 0",
                         "VertexBuffer quads",
                         "IndexBuffer indices",
                         "Blend 1",
                         "Scissor 1",
                         "ScissorRect 10 20 100 50",
                         "Depth 1 0",
                         "SetVariable Proj",
                         "DrawIndexed 3 2 0 2 0 4",
                         "EndScene",
                         "Present"};
    EXPECT_EQ(rig.render.hooks, hooks);
    EXPECT_EQ(rig.proj->Applied(), &rig.matrix);
    EXPECT_EQ(rig.render.GetCommandBuffer().GetPosition(), 0u);
}

TEST(RenderTest, ReplayDecodesEveryCommandAndSkipsUnknownOnes)
{
    using test::Byte;
    using test::I32;
    using test::U32;
    struct Case
    {
        const char* name;
        std::string bytes;
        Hooks hooks;
    };
    // clang-format off
    const Case cases[] = {
        {"back buffer", U32(5), {"Target backbuffer"}},
        {"depth off carries no write byte", U32(14) + Byte(0) + U32(11) + U32(2), {"Depth 0 0", "Blend 2"}},
        {"depth on carries the write byte", U32(14) + Byte(1) + Byte(1), {"Depth 1 1"}},
        {"15 and opcodes above 18 carry nothing", U32(15) + U32(19) + U32(0xFFFFFFFF) + U32(3), {"Present"}},
        {"negative scissor values", U32(13) + I32(-5) + I32(-1) + I32(7) + I32(0), {"ScissorRect -5 -1 7 0"}},
        {"plain draw of an unknown type", U32(16) + U32(7) + U32(1) + U32(2), {"Draw 7 1 2"}},
        {"null references", U32(9) + test::AddressBytes(nullptr) + U32(10) + test::AddressBytes(nullptr),
         {"VertexBuffer null", "IndexBuffer null"}},
        {"scissor flags and formats", U32(12) + Byte(0) + U32(8) + U32(2), {"Scissor 0", "Format 2"}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.render.BeginFrame());
        ASSERT_EQ(rig.render.GetCommandBuffer().Write(c.bytes.data(), static_cast<unsigned>(c.bytes.size())),
                  c.bytes.size());
        EXPECT_EQ(rig.render.ExecuteCommandBuffer(), OB_OK);
        EXPECT_EQ(rig.render.hooks, c.hooks);
    }
}

TEST(RenderTest, PayloadCutByTheEndOfTheBufferEndsTheReplay)
{
    Rig rig;
    ASSERT_TRUE(rig.render.BeginFrame());
    render::CommandBuffer& commands = rig.render.GetCommandBuffer();
    // 255 skipped commands and a clear fill 1024 bytes; the end mark takes the last 4 of the
    // buffer's 1028, so the clear's colour runs past the end.
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(commands.WriteU32(render::COMMAND_NOT_RECORDED), OB_OK);
    ASSERT_EQ(commands.WriteU32(render::COMMAND_CLEAR), OB_OK);
    EXPECT_EQ(rig.render.ExecuteCommandBuffer(), OB_FAIL);
    EXPECT_EQ(commands.GetSize(), 1028u);
    EXPECT_TRUE(rig.render.hooks.empty());
    EXPECT_TRUE(rig.log.Mentions(L"replay failed"));
}

TEST(RenderTest, DrawsMergeOnlyWhenTheyContinueEachOther)
{
    struct Call
    {
        bool indexed;
        render::PrimitiveType type;
        unsigned first;
        unsigned count;
        unsigned lowest = 0;
        unsigned vertices = 0;
    };
    struct Case
    {
        const char* name;
        std::vector<Call> calls;
        Hooks draws;
    };
    // clang-format off
    const Case cases[] = {
        {"contiguous triangle lists", {{false, PRIMITIVE_TRIANGLE_LIST, 0, 2}, {false, PRIMITIVE_TRIANGLE_LIST, 6, 3}},
         {"Draw 3 0 5"}},
        {"a gap", {{false, PRIMITIVE_TRIANGLE_LIST, 0, 2}, {false, PRIMITIVE_TRIANGLE_LIST, 7, 3}},
         {"Draw 3 0 2", "Draw 3 7 3"}},
        {"line lists", {{false, PRIMITIVE_LINE_LIST, 0, 1}, {false, PRIMITIVE_LINE_LIST, 2, 2}}, {"Draw 1 0 3"}},
        {"point lists", {{false, PRIMITIVE_POINT_LIST, 0, 3}, {false, PRIMITIVE_POINT_LIST, 3, 1}}, {"Draw 0 0 4"}},
        {"strips never", {{false, PRIMITIVE_TRIANGLE_STRIP, 0, 2}, {false, PRIMITIVE_TRIANGLE_STRIP, 2, 2}},
         {"Draw 4 0 2", "Draw 4 2 2"}},
        {"fans never", {{false, PRIMITIVE_TRIANGLE_FAN, 0, 1}, {false, PRIMITIVE_TRIANGLE_FAN, 1, 1}},
         {"Draw 5 0 1", "Draw 5 1 1"}},
        {"other types", {{false, PRIMITIVE_TRIANGLE_LIST, 0, 1}, {false, PRIMITIVE_LINE_LIST, 3, 1}},
         {"Draw 3 0 1", "Draw 1 3 1"}},
        {"indexed draws widen the vertex range",
         {{true, PRIMITIVE_TRIANGLE_LIST, 0, 2, 4, 4}, {true, PRIMITIVE_TRIANGLE_LIST, 6, 1, 0, 3}},
         {"DrawIndexed 3 2 0 3 0 8"}},
        {"plain then indexed", {{false, PRIMITIVE_TRIANGLE_LIST, 0, 2}, {true, PRIMITIVE_TRIANGLE_LIST, 6, 1, 0, 3}},
         {"Draw 3 0 2", "DrawIndexed 3 2 6 1 0 3"}},
        {"no primitives record nothing", {{false, PRIMITIVE_TRIANGLE_LIST, 0, 0}}, {}},
        {"an empty draw between continuing ones",
         {{false, PRIMITIVE_TRIANGLE_LIST, 0, 2}, {false, PRIMITIVE_TRIANGLE_LIST, 6, 0},
          {false, PRIMITIVE_TRIANGLE_LIST, 6, 1}},
         {"Draw 3 0 3"}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Hooks hooks = rig.Frame(
            [&]
            {
                rig.Commit();
                for (const Call& call : c.calls)
                {
                    const OBResultEnum result = call.indexed
                                                    ? rig.render.DrawIndexedPrimitive(call.type, call.first, call.count,
                                                                                      call.lowest, call.vertices)
                                                    : rig.render.DrawPrimitive(call.type, call.first, call.count);
                    EXPECT_EQ(result, OB_OK);
                }
            });
        EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks), c.draws);
    }
}

TEST(RenderTest, AChangeBetweenDrawsRecordsOnlyWhatChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(Rig&)> change;
        bool force;
        Hooks between; // empty: the two draws merged
    };
    math::Matrix4 other;
    // clang-format off
    const Case cases[] = {
        {"blend mode", [](Rig& rig) { rig.state.blendMode = 2; }, true, {"Blend 2"}},
        {"program (a built-in one sends its variables)",
         [](Rig& rig) { rig.state.shader = rig.render.GetTexturedMultShader()->GetImpl(); }, true,
         {"Shader mult", "SetMatrix Proj", "SetTexture TextureSampler null"}},
        {"index buffer", [](Rig& rig) { rig.state.indexBuffer = nullptr; }, true, {"IndexBuffer null"}},
        {"scissor", [](Rig& rig) {
             rig.state.scissorEnable = true;
             rig.state.scissorRect[2] = 30.0f;
         },
         true, {"Scissor 1", "ScissorRect 0 0 30 0"}},
        {"depth", [](Rig& rig) { rig.state.depthEnable = true; }, true, {"Depth 1 1"}},
        {"only the program's variables", [&](Rig& rig) { rig.proj->Set(&other); }, true, {"SetVariable Proj"}},
        {"depth write while depth is off", [](Rig& rig) { rig.state.depthWrite = false; }, true, {}},
        {"scissor rectangle while scissor is off", [](Rig& rig) { rig.state.scissorRect[0] = 5.0f; }, true, {}},
        {"the last block again, not forced", [](Rig& rig) { rig.state.blendMode = 2; }, false, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Hooks hooks = rig.Frame(
            [&]
            {
                rig.Commit();
                rig.Draw(0, 2);
                c.change(rig);
                rig.Commit(c.force);
                rig.Draw(6, 3);
            });
        const Hooks expected =
            c.between.empty() ? Hooks{"Draw 3 0 5"} : Concat(Concat({"Draw 3 0 2"}, c.between), {"Draw 3 6 3"});
        EXPECT_EQ(FromFirstDraw(hooks), expected);
    }
}

TEST(RenderTest, VertexFormatIsRecordedOnlyWhenItChanges)
{
    Rig rig;
    test::RecordingVertexBuffer quads2(&rig.render, "quads2");
    test::RecordingVertexBuffer lines(&rig.render, "lines");
    ASSERT_EQ(quads2.Create(*render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId), 8, true), OB_OK);
    ASSERT_EQ(lines.Create(*render::VertexFormatRegistry::Get(render::SVertexGeom::kFormatId), 8, true), OB_OK);
    const Hooks hooks = rig.Frame(
        [&]
        {
            rig.Commit();
            rig.Draw(0, 1);
            rig.state.vertexBuffer = &quads2;
            rig.Commit();
            rig.Draw(3, 1);
            rig.state.vertexBuffer = &lines;
            rig.Commit();
            rig.Draw(6, 1);
        });
    const Hooks expected = {"Draw 3 0 1", "VertexBuffer quads2", "Draw 3 3 1",
                            "Format 1",   "VertexBuffer lines",  "Draw 3 6 1"};
    EXPECT_EQ(FromFirstDraw(hooks), expected);
}

TEST(RenderTest, AProgramSwitchUnbindsTheOldProgramAndBindsTheNew)
{
    Rig rig;
    rig.Frame(
        [&]
        {
            rig.Commit();
            rig.Draw(0, 1);
            rig.state.shader = rig.render.GetTexturedTintShader()->GetImpl();
            rig.Commit();
            rig.Draw(3, 1);
        });
    Hooks bindings;
    for (const std::string& event : rig.render.events)
    {
        if (event.find("ind ") != std::string::npos)
            bindings.push_back(event);
    }
    EXPECT_EQ(bindings, (Hooks{"Bind prog", "Unbind prog", "Bind tint"}));
}

TEST(RenderTest, ATargetSwitchRecordsTheTargetOnceAndTheScissorAgainWhenAsked)
{
    for (const bool reRecord : {true, false})
    {
        SCOPED_TRACE(reRecord ? "re-record" : "no re-record");
        Rig rig;
        rig.render.SetScissorReRecord(reRecord);
        rig.state.scissorEnable = true;
        rig.state.scissorRect[2] = 30.0f;
        const Hooks hooks = rig.Frame(
            [&]
            {
                rig.Commit();
                rig.Draw(0, 1);
                rig.state.target = &rig.target;
                rig.Commit();
                rig.Draw(3, 1);
                rig.Draw(6, 1);
                rig.state.target = nullptr;
                rig.Commit();
                rig.Draw(9, 1);
            });
        const Hooks scissor = reRecord ? Hooks{"Scissor 1", "ScissorRect 0 0 30 0"} : Hooks{};
        const Hooks expected = Concat(
            Concat(Concat(Concat({"Draw 3 0 1", "Target rt"}, scissor), {"Draw 3 3 2", "Target backbuffer"}), scissor),
            {"Draw 3 9 1"});
        EXPECT_EQ(FromFirstDraw(hooks), expected);
    }
}

TEST(RenderTest, AClearAfterATargetChangeRecordsTheTargetFirstAndTheScissorAtTheNextDraw)
{
    Rig rig;
    const math::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    rig.state.target = &rig.target;
    const Hooks hooks = rig.Frame(
        [&]
        {
            rig.Commit();
            EXPECT_EQ(rig.render.Clear(render::CLEAR_TARGET, &black, 1.0f, 0), OB_OK);
            rig.Draw(0, 2);
        });
    const Hooks expected = {"BeginScene",
                            "Target rt",
                            "Clear 1 0 0 0 1 1 0",
                            "Shader prog",
                            "Format 0",
                            "VertexBuffer quads",
                            "IndexBuffer indices",
                            "Scissor 0",
                            "ScissorRect 0 0 0 0",
                            "SetVariable Proj",
                            "Draw 3 0 2",
                            "EndScene",
                            "Present"};
    EXPECT_EQ(hooks, expected);
}

TEST(RenderTest, AClearOnAnotherTargetRecordsTheScissorAgainAtTheNextDrawOnTheFirst)
{
    // The clear's target reset the device's scissor, although the draws' target never changed.
    Rig rig;
    rig.state.scissorEnable = true;
    rig.state.scissorRect[2] = 30.0f;
    const math::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    const Hooks hooks = rig.Frame(
        [&]
        {
            rig.Commit();
            rig.Draw(0, 1);
            rig.state.target = &rig.target;
            rig.Commit();
            EXPECT_EQ(rig.render.Clear(render::CLEAR_TARGET, &black, 1.0f, 0), OB_OK);
            rig.state.target = nullptr;
            rig.Commit();
            rig.Draw(3, 1);
        });
    const Hooks expected = {"Draw 3 0 1",        "Target rt", "Clear 1 0 0 0 1 1 0",
                            "Target backbuffer", "Scissor 1", "ScissorRect 0 0 30 0",
                            "Draw 3 3 1"};
    EXPECT_EQ(FromFirstDraw(hooks), expected);
}

TEST(RenderTest, ViewportTransformOfScissorRectangles)
{
    struct Case
    {
        float scaleX, scaleY, offsetX, offsetY;
        float rect[4];
        int device[4];
    };
    const Case cases[] = {
        {1, 1, 0, 0, {10.7f, 20.2f, 100.9f, 50.5f}, {10, 20, 100, 50}},
        {2, 0.5f, 3, -4, {10, 20, 30, 40}, {23, 6, 60, 20}},
        {1, 1, 0, 0, {-10.7f, -0.5f, 1, 1}, {-10, 0, 1, 1}},
        {1, 1, 0, 0, {1e20f, -1e20f, 0, 0}, {INT_MAX, INT_MIN, 0, 0}},
    };
    for (const Case& c : cases)
    {
        test::RecordingRender recorder;
        render::RenderState block;
        block.viewportScaleX = c.scaleX;
        block.viewportScaleY = c.scaleY;
        block.viewportOffsetX = c.offsetX;
        block.viewportOffsetY = c.offsetY;
        test::RecordingTexture target(&recorder, "rt");
        block.target = &target;
        ASSERT_EQ(recorder.SetTarget(&block), OB_OK);
        int device[4] = {};
        recorder.TransformRect(c.rect, device);
        EXPECT_EQ(std::vector<int>(device, device + 4), std::vector<int>(c.device, c.device + 4));
    }
}

TEST(RenderTest, SetTargetWithTheSameTargetKeepsTheViewport)
{
    test::RecordingRender recorder;
    test::RecordingTexture target(&recorder, "rt");
    render::RenderState first;
    first.target = &target;
    first.viewportScaleX = 2.0f;
    render::RenderState second = first;
    second.viewportScaleX = 3.0f;
    ASSERT_EQ(recorder.SetTarget(&first), OB_OK);
    ASSERT_EQ(recorder.SetTarget(&second), OB_OK);
    const float rect[4] = {1, 1, 1, 1};
    int device[4] = {};
    recorder.TransformRect(rect, device);
    EXPECT_EQ(device[0], 2);
}

TEST(RenderTest, AFailedReplayEndsTheOpenSceneAndTheNextFrameRecordsTheWholeState)
{
    struct Case
    {
        const char* failing;
        Hooks hooks;
    };
    const Hooks drawn = {"BeginScene",          "Shader prog",      "Format 0",  "VertexBuffer quads",
                         "IndexBuffer indices", "SetVariable Proj", "Draw 3 0 2"};
    const Case cases[] = {
        {"Draw", Concat(drawn, {"EndScene"})},
        {"Shader", {"BeginScene", "Shader prog", "EndScene"}},
        {"BeginScene", {"BeginScene"}},
        {"EndScene", Concat(drawn, {"EndScene"})},
        {"Present", Concat(drawn, {"EndScene", "Present"})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failing);
        Rig rig;
        const auto body = [&]
        {
            rig.Commit();
            rig.Draw(0, 2);
        };
        rig.render.failing = {c.failing};
        EXPECT_EQ(rig.Frame(body, OB_FAIL), c.hooks);
        EXPECT_EQ(rig.render.GetCommandBuffer().GetPosition(), 0u);
        EXPECT_TRUE(rig.log.Mentions(L"replay failed"));

        rig.render.failing.clear();
        EXPECT_EQ(rig.Frame(body), Concat(kFullState, {"Draw 3 0 2", "EndScene", "Present"}));
    }
}

TEST(RenderTest, FramesNeverReplayCommandsOfAnEarlierFrame)
{
    Rig rig;
    const auto body = [&]
    {
        rig.Commit();
        rig.Draw(0, 2);
    };
    rig.Frame(body);

    // A frame that records and stops inside its scene, without a replay.
    ASSERT_TRUE(rig.render.BeginFrame());
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    rig.state.blendMode = 2;
    rig.Commit();
    rig.Draw(6, 1);

    // The next frame drops them, closes the scene and opens its own; the state the dropped
    // commands would have set is recorded again.
    const Hooks hooks = rig.Frame(body);
    Hooks expected = Concat(kFullState, {"Draw 3 0 2", "EndScene", "Present"});
    expected[6] = "Blend 2";
    EXPECT_EQ(hooks, expected);
    EXPECT_TRUE(rig.log.Mentions(L"left its scene open"));
}

TEST(RenderTest, ADeviceThatIsNotReadySkipsTheFrameAndDropsItsCommands)
{
    Rig rig;
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    ASSERT_EQ(rig.render.EndScene(), OB_OK);
    rig.render.deviceReady = false;
    EXPECT_FALSE(rig.render.BeginFrame());
    EXPECT_EQ(rig.render.RecordedBytes(), "");
}

TEST(RenderTest, DrawsWithoutTheirProgramOrBuffersAreDropped)
{
    struct Case
    {
        const char* name;
        std::function<void(render::RenderState&)> change;
        bool indexed;
    };
    const Case cases[] = {
        {"no program", [](render::RenderState& state) { state.shader = nullptr; }, false},
        {"no vertex buffer", [](render::RenderState& state) { state.vertexBuffer = nullptr; }, false},
        {"indexed without index buffer", [](render::RenderState& state) { state.indexBuffer = nullptr; }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.render.BeginFrame());
        c.change(rig.state);
        rig.Commit();
        const OBResultEnum result = c.indexed ? rig.render.DrawIndexedPrimitive(PRIMITIVE_TRIANGLE_LIST, 0, 1, 0, 3)
                                              : rig.render.DrawPrimitive(PRIMITIVE_TRIANGLE_LIST, 0, 1);
        EXPECT_EQ(result, OB_FAIL);
        EXPECT_EQ(rig.render.FlushDraw(), OB_OK);
        EXPECT_EQ(rig.render.RecordedBytes(), "");
        EXPECT_TRUE(rig.log.Mentions(L"needs"));
    }
}

TEST(RenderTest, ADestroyedTargetIsForgottenEvenWhenAnotherIsMadeAtItsAddress)
{
    for (const bool reuse : {true, false})
    {
        SCOPED_TRACE(reuse ? "another target at the same address" : "the back buffer");
        Rig rig;
        alignas(test::RecordingTexture) unsigned char storage[sizeof(test::RecordingTexture)];
        auto* first = new (storage) test::RecordingTexture(&rig.render, "first");
        rig.state.target = first;
        const auto body = [&]
        {
            rig.Commit();
            rig.Draw(0, 1);
        };
        EXPECT_EQ(rig.Frame(body)[1], "Target first");
        first->~RecordingTexture();
        test::RecordingTexture* second = nullptr;
        if (reuse)
        {
            second = new (storage) test::RecordingTexture(&rig.render, "second");
            ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(storage));
        }
        rig.state.target = second;
        const Hooks hooks = rig.Frame(body);
        if (second != nullptr)
            second->~RecordingTexture();
        ASSERT_GE(hooks.size(), 2u);
        EXPECT_EQ(hooks[1], reuse ? "Target second" : "Target backbuffer");
    }
}

TEST(RenderTest, InitRenderMakesTheShadersCachesAndProjection)
{
    test::LogCapture log;
    test::RecordingRender recorder;
    render::RenderInitParam param;
    param.width = 800;
    param.height = 600;
    param.pixelProjection = true;
    param.viewportScaleX = 0.5f;
    ASSERT_EQ(recorder.InitRender(nullptr, param), OB_OK);

    EXPECT_EQ(test::NameOf(recorder.GetGeomShader()->GetImpl()), "geom");
    EXPECT_EQ(test::NameOf(recorder.GetTexturedMultShader()->GetImpl()), "mult");
    EXPECT_EQ(test::NameOf(recorder.GetTexturedTintShader()->GetImpl()), "tint");
    ASSERT_NE(recorder.GetVertexCache<render::SVertex2D>(), nullptr);
    ASSERT_NE(recorder.GetVertexCache<render::SVertexGeom>(), nullptr);
    EXPECT_EQ(recorder.GetVertexCache<render::SVertexRT>(), nullptr);
    const auto capacity = [](const auto* cache) { return cache->GetMainBuffer()->GetImpl()->GetCapacity(); };
    EXPECT_EQ(capacity(recorder.GetVertexCache<render::SVertex2D>()), 40960u);
    EXPECT_EQ(capacity(recorder.GetVertexCache<render::SVertexGeom>()), 5120u);
    EXPECT_EQ(capacity(recorder.GetIndexCache16()), 10240u);
    EXPECT_EQ(capacity(recorder.GetIndexCache32()), 61440u);
    EXPECT_EQ(recorder.GetIndexCache32()->GetMainBuffer()->GetImpl()->GetElementSize(), 4u);
    EXPECT_EQ(recorder.GetViewportScaleX(), 0.5f);

    math::Vector3 origin(0, 0, 0);
    math::Vector3 corner(800, 600, 0);
    recorder.GetProjection().TransformPoint(origin);
    recorder.GetProjection().TransformPoint(corner);
    EXPECT_EQ(origin, math::Vector3(-1, 1, 0));
    EXPECT_EQ(corner, math::Vector3(1, -1, 0));

    // Without pixel projection the given matrix is taken.
    param.pixelProjection = false;
    param.projection.m[0] = 7.0f;
    ASSERT_EQ(recorder.SwitchScreenMode(param), OB_OK);
    EXPECT_EQ(recorder.GetProjection().m[0], 7.0f);
}

TEST(RenderTest, InitRenderStopsAtTheFirstFailure)
{
    test::LogCapture log;
    for (const char* failing : {"CreateGeomShaderImpl", "CreateTexturedMultShaderImpl", "CreateTexturedTintShaderImpl",
                                "CreateScalarVariable Proj", "CreateTextureVariable TextureSampler",
                                "CreateVertexBuffer", "CreateIndexBuffer"})
    {
        SCOPED_TRACE(failing);
        test::RecordingRender recorder;
        recorder.failing = {failing};
        render::RenderInitParam param;
        param.width = 8;
        param.height = 8;
        EXPECT_EQ(recorder.InitRender(nullptr, param), OB_FAIL);
    }
    test::RecordingRender recorder;
    render::RenderInitParam param;
    param.pixelProjection = true;
    EXPECT_EQ(recorder.InitRender(nullptr, param), OB_FAIL) << "a pixel projection of no size";
}

TEST(RenderTest, UnregisteringKeepsTheOrderOfTheRest)
{
    test::RecordingRender recorder;
    test::RecordingTexture a(&recorder, "a");
    std::vector<render::Texture*> expected = {&a};
    {
        test::RecordingTexture b(&recorder, "b");
        test::RecordingTexture c(&recorder, "c");
        EXPECT_EQ(recorder.GetTextures(), (std::vector<render::Texture*>{&a, &b, &c}));
        b.~RecordingTexture();
        EXPECT_EQ(recorder.GetTextures(), (std::vector<render::Texture*>{&a, &c}));
        new (&b) test::RecordingTexture(&recorder, "b again");
        EXPECT_EQ(recorder.GetTextures(), (std::vector<render::Texture*>{&a, &c, &b}));
    }
    EXPECT_EQ(recorder.GetTextures(), expected);
}

TEST(RenderTest, QuadIndicesComeFromTheCacheUntilItsMainBufferIsFullThenFromThePattern)
{
    // The 16-bit cache's main buffer is "ib0" (10240 indices), the 32-bit one "ib1"; the next
    // index buffer made is the pattern or an extra buffer of the 16-bit cache.
    struct Case
    {
        const char* name;
        unsigned taken; // indices of the main buffer taken before
        unsigned firstVertex;
        unsigned count;
        std::string buffer;
        unsigned first;
    };
    const Case cases[] = {
        {"written while the main buffer has room", 0, 8, 2, "ib0", 0},
        {"the main buffer's last room", 10234, 0, 1, "ib0", 10234},
        {"the pattern once the main buffer is full", 10236, 40, 2, "ib2", 60},
        {"the pattern's last quad", 10236, 65532, 1, "ib2", 98298},
        {"a quad off the pattern's step", 10236, 42, 1, "ib2", 0},
        {"beyond 16-bit reach", 10236, 65532, 2, "ib2", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        test::RecordingRender recorder;
        ASSERT_EQ(recorder.Start(800, 600), OB_OK);
        ASSERT_EQ(recorder.BeginScene(), OB_OK);
        unsigned short* taken = nullptr;
        render::CacheAllocation<render::IndexBuffer<unsigned short>> room;
        if (c.taken > 0)
        {
            ASSERT_EQ(recorder.GetIndexCache16()->Allocate(c.taken, taken, room), OB_OK);
        }
        render::QuadIndices quads;
        ASSERT_EQ(recorder.AllocateQuadIndices(c.firstVertex, c.count, quads), OB_OK);
        EXPECT_EQ(test::NameOf(quads.buffer), c.buffer);
        EXPECT_EQ(quads.first, c.first);
        std::vector<unsigned short> expected;
        for (unsigned quad = 0; quad < c.count; ++quad)
        {
            const auto a = static_cast<unsigned short>(c.firstVertex + 4 * quad);
            expected.insert(expected.end(),
                            {a, static_cast<unsigned short>(a + 1), static_cast<unsigned short>(a + 2), a,
                             static_cast<unsigned short>(a + 2), static_cast<unsigned short>(a + 3)});
        }
        EXPECT_EQ(test::RecordedElements<unsigned short>(quads.buffer, quads.first, 6 * c.count), expected);
        EXPECT_EQ(recorder.EndScene(), OB_OK);
    }
}

TEST(RenderTest, TheQuadPatternIsMadeOnceAndOnlyWithinAScene)
{
    test::LogCapture log;
    test::RecordingRender recorder;
    ASSERT_EQ(recorder.Start(800, 600), OB_OK);
    render::QuadIndices quads;
    EXPECT_EQ(recorder.AllocateQuadIndices(0, 1, quads), OB_FAIL) << "outside a scene";
    render::IndexBufferImpl* pattern = nullptr;
    for (int frame = 0; frame < 2; ++frame)
    {
        SCOPED_TRACE(frame);
        recorder.events.clear();
        ASSERT_EQ(recorder.BeginScene(), OB_OK);
        unsigned short* taken = nullptr;
        render::CacheAllocation<render::IndexBuffer<unsigned short>> room;
        ASSERT_EQ(recorder.GetIndexCache16()->Allocate(10240, taken, room), OB_OK);
        ASSERT_EQ(recorder.AllocateQuadIndices(4, 1, quads), OB_OK);
        EXPECT_TRUE(pattern == nullptr || quads.buffer == pattern) << "the same pattern every frame";
        pattern = quads.buffer;
        ASSERT_EQ(recorder.EndScene(), OB_OK);
        const bool written = std::count(recorder.events.begin(), recorder.events.end(), "Unlock ib2") == 1;
        EXPECT_EQ(written, frame == 0) << "written once, when made";
    }
}

TEST(RenderTest, WithoutAQuadPatternQuadsKeepTakingTheCachesRoom)
{
    test::LogCapture log;
    test::RecordingRender recorder;
    ASSERT_EQ(recorder.Start(800, 600), OB_OK);
    recorder.failing = {"Create ib2"}; // the pattern
    ASSERT_EQ(recorder.BeginScene(), OB_OK);
    unsigned short* taken = nullptr;
    render::CacheAllocation<render::IndexBuffer<unsigned short>> room;
    ASSERT_EQ(recorder.GetIndexCache16()->Allocate(10240, taken, room), OB_OK);
    for (const unsigned first : {0u, 4u})
    {
        render::QuadIndices quads;
        ASSERT_EQ(recorder.AllocateQuadIndices(first, 1, quads), OB_OK);
        EXPECT_EQ(test::NameOf(quads.buffer), "ib3") << "an extra buffer of the cache";
        const auto a = static_cast<unsigned short>(first);
        EXPECT_EQ(
            test::RecordedElements<unsigned short>(quads.buffer, quads.first, 3),
            (std::vector<unsigned short>{a, static_cast<unsigned short>(a + 1), static_cast<unsigned short>(a + 2)}));
    }
    const auto made = [](const std::wstring& text)
    { return text.find(L"pattern cannot be made") != std::wstring::npos; };
    EXPECT_EQ(std::count_if(log.Texts().begin(), log.Texts().end(), made), 1) << "said once, not tried again";
    EXPECT_EQ(recorder.EndScene(), OB_OK);
}

} // namespace
