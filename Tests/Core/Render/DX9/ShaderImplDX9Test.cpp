#include "Core/Render/DX9/ShaderImplDX9.h"
#include "Core/Math/Matrix4.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/DX9/ShaderSourceDX9.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/Shader.h"
#include "Core/Render/ShaderScalarVariableImpl.h"
#include "Core/Render/ShaderTextureVariableImpl.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/Texture.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace
{

using render::ShaderImplDX9;
using render::ShaderSourceDX9;

/// A 1 x 1 texture on the device holding texel.
std::unique_ptr<render::TextureDX9> MakeTexel(render::Render& render, d3d9::IDirect3DDevice9& device,
                                              std::uint32_t texel)
{
    auto texture = std::make_unique<render::TextureDX9>(&render, &device);
    unsigned count = 0;
    int pitch = 0;
    void* pixels = nullptr;
    if (texture->InitDynamic(1, 1) != OB_OK || texture->Lock(count, pitch, pixels) != OB_OK)
        return nullptr;
    std::memcpy(pixels, &texel, sizeof texel);
    return texture->Unlock() == OB_OK ? std::move(texture) : nullptr;
}

/// A device in a hidden window, a recording render for the programs to register with, and the
/// log captured.
class ShaderImplDX9Test : public test::DeviceTest
{
protected:
    /// A program of the render on the device compiled from source; null on failure.
    std::unique_ptr<render::ShaderImpl> Compile(const ShaderSourceDX9& source)
    {
        std::unique_ptr<render::ShaderImpl> program;
        const OBResultEnum result = ShaderImplDX9::Make(&mRender, mDevice.Get(), &render::TextureDX9::DeviceTextureOf,
                                                        source.vertex, source.pixel, program);
        EXPECT_EQ(result == OB_OK, program != nullptr);
        return program;
    }

    test::LogCapture mLog;
    test::RecordingRender mRender;
};

TEST_F(ShaderImplDX9Test, EachBuiltinProgramDrawsWithTheValuesItsVariablesRecorded)
{
    struct Case
    {
        const char* name;
        const ShaderSourceDX9& source;
        bool textured;
        std::uint32_t diffuse;
        std::uint32_t specular; // the tint program's weights: green for the colour, blue for the texture
        std::uint32_t texel;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"geometry", ShaderSourceDX9::Geom(), false, 0xFF3366CC, 0, 0, 0xFF3366CC},
        {"textured multiply", ShaderSourceDX9::TexturedMult(), true, 0x80FF8000, 0, 0xFF80FF40, 0x80808000},
        {"textured tint", ShaderSourceDX9::TexturedTint(), true, 0xFF102030, 0x0000807F, 0x80A0B0C0, 0x80586878},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<render::ShaderImpl> compiled = Compile(c.source);
        ASSERT_NE(compiled, nullptr);
        auto* program = static_cast<ShaderImplDX9*>(compiled.get());
        std::unique_ptr<render::Shader> shader =
            c.textured ? std::make_unique<render::ShaderTextured>(std::move(compiled), &mRender)
                       : std::make_unique<render::Shader>(std::move(compiled), &mRender);
        ASSERT_EQ(shader->BindVariables(), OB_OK);

        const std::unique_ptr<render::TextureDX9> texture = MakeTexel(mRender, *mDevice.Get(), c.texel);
        ASSERT_NE(texture, nullptr);
        math::Matrix4 projection(false);
        ASSERT_EQ(shader->SetProjection(&projection), OB_OK);
        if (c.textured)
        {
            ASSERT_EQ(static_cast<render::ShaderTextured&>(*shader).SetTexture(texture.get()), OB_OK);
        }
        render::CommandBuffer stream;
        ASSERT_EQ(program->WriteVariables(stream), OB_OK);
        // The projection is read when the stream is replayed, not when it was recorded.
        ASSERT_EQ(mRender.MakeProjection(kSize, kSize, false, &projection), OB_OK);
        ASSERT_EQ(stream.Rewind(), OB_OK);
        ASSERT_EQ(program->ReadVariables(stream), OB_OK);

        ASSERT_EQ(mDevice->SetVertexShader(program->GetVertexShader()), d3d9::D3D_OK);
        ASSERT_EQ(mDevice->SetPixelShader(program->GetPixelShader()), d3d9::D3D_OK);
        ClearTo(kBlack);
        if (c.textured)
            DrawImageQuad(4, 4, 12, 12, c.diffuse, c.specular);
        else
            FillRect(4, 4, 12, 12, c.diffuse);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        EXPECT_TRUE(test::ColorNear(pixels[8 * kSize + 8], c.expected, 1))
            << test::Hex(pixels[8 * kSize + 8]) << " instead of " << test::Hex(c.expected);
        EXPECT_EQ(pixels[12 * kSize + 12], kBlack) << "the quad ends before (12, 12)";
        EXPECT_EQ(pixels[3 * kSize + 3], kBlack) << "the quad starts at (4, 4)";
    }
    EXPECT_FALSE(mLog.MentionsInBlock(L"")) << "nothing to say about a clean compilation";
}

TEST_F(ShaderImplDX9Test, ASourceThatDoesNotCompileFailsWithTheCompilersMessages)
{
    const std::string broken = "float4 vertex_shader() : POSITION { return 0; }";
    const ShaderSourceDX9& geom = ShaderSourceDX9::Geom();
    struct Case
    {
        const char* name;
        ShaderSourceDX9 source;
        const wchar_t* stage;
    };
    const Case cases[] = {
        {"vertex", {broken.c_str(), geom.pixel}, L"'vertex_shader' (vs_1_1) did not compile"},
        {"pixel", {geom.vertex, broken.c_str()}, L"'pixel_shader' (ps_2_0) did not compile"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compile(c.source), nullptr);
        EXPECT_TRUE(mLog.MentionsInBlock(c.stage));
        EXPECT_TRUE(mLog.MentionsInBlock(L"error X3000")) << "the compiler's own message";
    }
    EXPECT_TRUE(mRender.GetShaderImpls().empty()) << "failed programs are deleted";
}

TEST_F(ShaderImplDX9Test, OnlyConstantsAndSamplersOfTheProgramWork)
{
    std::unique_ptr<render::ShaderImpl> geom = Compile(ShaderSourceDX9::Geom());
    ASSERT_NE(geom, nullptr);
    EXPECT_EQ(geom->CreateTextureVariable("TextureSampler"), nullptr) << "the pixel stage samples nothing";
    EXPECT_TRUE(mLog.Mentions(L"Shader sampler 'TextureSampler' is not in the program's pixel stage"));
    render::ShaderTextured textured(std::move(geom), &mRender);
    EXPECT_EQ(textured.BindVariables(), OB_FAIL);

    // A constant the stage lacks is made, but cannot be set.
    std::unique_ptr<render::ShaderImpl> mult = Compile(ShaderSourceDX9::TexturedMult());
    ASSERT_NE(mult, nullptr);
    const math::Matrix4 identity;
    const std::unique_ptr<render::ShaderScalarVariableImpl> missing =
        mult->CreateScalarVariable("Missing", render::SHADER_STAGE_VERTEX);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->SetMatrix(&identity), OB_FAIL);
    const std::unique_ptr<render::ShaderScalarVariableImpl> proj =
        mult->CreateScalarVariable("Proj", render::SHADER_STAGE_VERTEX);
    EXPECT_EQ(proj->SetMatrix(&identity), OB_OK);
    EXPECT_EQ(proj->SetMatrix(nullptr), OB_FAIL);
    EXPECT_NE(mult->CreateTextureVariable("TextureSampler"), nullptr);
}

TEST_F(ShaderImplDX9Test, AResetOrAnUnbindSendsEveryVariableAgain)
{
    std::unique_ptr<render::ShaderImpl> compiled = Compile(ShaderSourceDX9::TexturedTint());
    ASSERT_NE(compiled, nullptr);
    render::ShaderImpl& program = *compiled;
    render::ShaderTextured shader(std::move(compiled), &mRender);
    ASSERT_EQ(shader.BindVariables(), OB_OK);
    for (const auto& step : {&render::ShaderImpl::OnUnbind, &render::ShaderImpl::OnResetDevice})
    {
        render::CommandBuffer stream;
        ASSERT_EQ(program.WriteVariables(stream), OB_OK);
        ASSERT_FALSE(program.IsChanged());
        EXPECT_EQ(program.OnBind(), OB_OK);
        EXPECT_EQ(program.OnLostDevice(), OB_OK);
        EXPECT_FALSE(program.IsChanged()) << "binding and a loss change nothing";
        ASSERT_EQ((program.*step)(), OB_OK);
        EXPECT_TRUE(program.IsChanged());
        const unsigned start = stream.GetPosition();
        ASSERT_EQ(program.WriteVariables(stream), OB_OK);
        EXPECT_EQ(stream.GetPosition() - start, 19u) << "both variables";
    }
}

} // namespace
