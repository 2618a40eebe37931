#include "Core/Render/Shader.h"
#include "Core/Math/Matrix4.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/ShaderImpl.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingIndexBuffer.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"
#include "Tests/Support/RecordingVertexBuffer.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Hooks = std::vector<std::string>;

/// A started recording render and a texture "picture".
struct ShaderRig
{
    ShaderRig() { EXPECT_EQ(render.Start(64, 32), OB_OK); }

    render::ShaderTextured& Mult() { return *render.GetTexturedMultShader(); }

    test::LogCapture log;
    test::RecordingRender render;
    test::RecordingTexture picture{&render, "picture"};
};

TEST(ShaderTest, FlaggedVariablesRecordTheirIndicesAndPointersAndApplyAtReplay)
{
    ShaderRig rig;
    math::Matrix4 projection;
    ASSERT_EQ(rig.Mult().SetProjection(&projection), OB_OK);
    ASSERT_EQ(rig.Mult().SetTexture(&rig.picture), OB_OK);

    render::CommandBuffer stream;
    ASSERT_EQ(rig.Mult().GetImpl()->WriteVariables(stream), OB_OK);
    EXPECT_EQ(stream.GetPosition(), 19u);
    // Count 2, then index 0 with the matrix's address, index 1 with the texture's: values are
    // pointer-sized (8 bytes), so 19 bytes in all.
    const std::string expected = test::Byte(2) + test::Byte(0) + test::AddressBytes(&projection) + test::Byte(1) +
                                 test::AddressBytes(&rig.picture);
    EXPECT_EQ(test::ReadAllBytes(stream).substr(0, expected.size()), expected);

    stream.Rewind();
    ASSERT_EQ(rig.Mult().GetImpl()->ReadVariables(stream), OB_OK);
    EXPECT_EQ(rig.render.TakeHooks(), (Hooks{"SetMatrix Proj", "SetTexture TextureSampler picture"}));
}

TEST(ShaderTest, TheSameValueAgainFlagsNothing)
{
    ShaderRig rig;
    math::Matrix4 projection;
    math::Matrix4 other;
    render::ShaderImpl& program = *rig.Mult().GetImpl();
    rig.Mult().SetProjection(&projection);
    rig.Mult().SetTexture(&rig.picture);
    render::CommandBuffer stream;
    ASSERT_EQ(program.WriteVariables(stream), OB_OK);
    ASSERT_FALSE(program.IsChanged());

    rig.Mult().SetProjection(&projection);
    rig.Mult().SetTexture(&rig.picture);
    EXPECT_FALSE(program.IsChanged());
    rig.Mult().SetProjection(&other);
    EXPECT_TRUE(program.IsChanged());
    ASSERT_EQ(program.WriteVariables(stream), OB_OK);
    rig.Mult().SetTexture(nullptr);
    EXPECT_TRUE(program.IsChanged());
}

TEST(ShaderTest, ADrawRecordsTheProgramsVariablesBeforeIt)
{
    ShaderRig rig;
    test::RecordingVertexBuffer quads(&rig.render, "quads");
    test::RecordingIndexBuffer indices(&rig.render, "indices");
    ASSERT_EQ(quads.Create(*render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId), 8, true), OB_OK);
    render::RenderState state;
    state.shader = rig.render.GetTexturedTintShader()->GetImpl();
    state.vertexBuffer = &quads;
    math::Matrix4 projection;
    rig.render.GetTexturedTintShader()->SetProjection(&projection);
    rig.render.GetTexturedTintShader()->SetTexture(&rig.picture);

    ASSERT_TRUE(rig.render.BeginFrame());
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    ASSERT_EQ(rig.render.SetState(&state, true), OB_OK);
    ASSERT_EQ(rig.render.DrawPrimitive(render::PRIMITIVE_TRIANGLE_LIST, 0, 1), OB_OK);
    const std::string variables = test::U32(render::COMMAND_SHADER_VARIABLES) + test::AddressBytes(state.shader) +
                                  test::Byte(2) + test::Byte(0) + test::AddressBytes(&projection) + test::Byte(1) +
                                  test::AddressBytes(&rig.picture);
    EXPECT_NE(rig.render.RecordedBytes().find(variables), std::string::npos);
    ASSERT_EQ(rig.render.EndScene(), OB_OK);
    ASSERT_EQ(rig.render.ExecuteCommandBuffer(), OB_OK);
    const Hooks hooks = rig.render.TakeHooks();
    const auto set = std::find(hooks.begin(), hooks.end(), "SetMatrix Proj");
    ASSERT_NE(set, hooks.end());
    EXPECT_EQ(*(set + 1), "SetTexture TextureSampler picture");
    EXPECT_EQ(*(set + 2), "Draw 3 0 1");
}

TEST(ShaderTest, TheRendersShadersComeAsUncountedHandles)
{
    ShaderRig rig;
    resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<resource::ResourceTexture>(L"held");
    rig.render.GetGeomShader(handle);
    EXPECT_EQ(handle.Get(), rig.render.GetGeomShader());
    EXPECT_EQ(handle.GetCount(), nullptr);
    EXPECT_TRUE(resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceTexture>().empty())
        << "what the handle held is released";
    rig.render.GetTexturedMultShader(handle);
    EXPECT_EQ(handle.Get(), rig.render.GetTexturedMultShader());
    rig.render.GetTexturedTintShader(handle);
    EXPECT_EQ(handle.Get(), rig.render.GetTexturedTintShader());
    EXPECT_TRUE(handle->IsLoaded());
}

TEST(ShaderTest, UnloadingDeletesTheProgramAndItsVariables)
{
    ShaderRig rig;
    render::ShaderTextured& shader = rig.Mult();
    const std::size_t programs = rig.render.GetShaderImpls().size();
    ASSERT_EQ(shader.UnLoad(), OB_OK);
    EXPECT_EQ(shader.GetImpl(), nullptr);
    EXPECT_EQ(rig.render.GetShaderImpls().size(), programs - 1);
    math::Matrix4 projection;
    EXPECT_EQ(shader.SetProjection(&projection), OB_FAIL);
    EXPECT_EQ(shader.SetTexture(&rig.picture), OB_FAIL);
}

class ShaderFileTest : public test::DiskFixture
{
};

TEST_F(ShaderFileTest, AShaderLoadsFromItsTwoSourceFiles)
{
    test::RecordingRender recorder;
    render::Shader shader(nullptr, &recorder);
    ASSERT_EQ(shader.UnLoad(), OB_OK);
    ASSERT_EQ(shader.SetNameAndInit(L"fx/glow"), OB_OK);
    EXPECT_EQ(shader.Load(), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"Shader 'fx/glow': its sources cannot be read"));

    mFolder.WriteFile("fx/glowVS.hlsl", "vertex text");
    mFolder.WriteFile("fx/glowPS.hlsl", "pixel text");
    ASSERT_EQ(shader.Load(), OB_OK);
    // The recording backend names a program after its vertex source.
    EXPECT_EQ(test::NameOf(shader.GetImpl()), "vertex text");
    math::Matrix4 projection;
    EXPECT_EQ(shader.SetProjection(&projection), OB_OK) << "the variables are bound";
}

} // namespace
