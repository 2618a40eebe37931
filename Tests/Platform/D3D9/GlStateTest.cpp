#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/IDirect3DPixelShader9.h"
#include "Platform/D3D9/IDirect3DVertexShader9.h"

#include <tuple>

using namespace d3d9;

// The device sets an OpenGL state only when it differs from what it set before. These tests
// catch what such a record can get wrong: names OpenGL hands out again, and constants that are
// the program's own in OpenGL but the device's in Direct3D.

namespace test
{
namespace
{

/// One compiled built-in stage with its constant table.
struct Stage
{
    Ref<ID3DXBuffer> code;
    Ref<ID3DXConstantTable> table;
};

TEST_F(DeviceTest, ATextureMadeAfterTheBoundOneWasReleasedIsTheOneDrawn)
{
    // Drivers that hand a released name out again give the new texture the old one's name.
    const std::uint32_t red = 0xFFFF0000;
    const std::uint32_t green = 0xFF00FF00;
    Ref<IDirect3DTexture9> first(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &red));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, first.Get());
    ClearTo(kBlack);
    DrawImageQuad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(ReadBackBuffer()[4 * kSize + 4], red);
    first.Reset();

    Ref<IDirect3DTexture9> second(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &green));
    ASSERT_EQ(mDevice->SetTexture(0, second.Get()), D3D_OK);
    DrawImageQuad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(ReadBackBuffer()[4 * kSize + 4], green);
}

TEST_F(DeviceTest, EachProgramDrawsWithTheConstantsSetLast)
{
    // Two programs, one projection register set: what one program was given last is not what
    // the other draws with. A 4-pixel square drawn through the projection of a target of half
    // the size covers 8 pixels.
    Stage geometryVertex, geometryPixel, texturedVertex, texturedPixel;
    for (auto [program, stage, out] :
         {std::tuple{BuiltinProgram::Geometry, ShaderStage::Vertex, &geometryVertex},
          std::tuple{BuiltinProgram::Geometry, ShaderStage::Pixel, &geometryPixel},
          std::tuple{BuiltinProgram::TexturedMultiply, ShaderStage::Vertex, &texturedVertex},
          std::tuple{BuiltinProgram::TexturedMultiply, ShaderStage::Pixel, &texturedPixel}})
        Compile(program, stage, out->code, out->table);
    Ref<IDirect3DVertexShader9> geometry, textured;
    Ref<IDirect3DPixelShader9> geometryColour, texturedColour;
    const auto code = [](const Stage& stage) { return static_cast<const DWORD*>(stage.code->GetBufferPointer()); };
    ASSERT_EQ(mDevice->CreateVertexShader(code(geometryVertex), geometry.Out()), D3D_OK);
    ASSERT_EQ(mDevice->CreatePixelShader(code(geometryPixel), geometryColour.Out()), D3D_OK);
    ASSERT_EQ(mDevice->CreateVertexShader(code(texturedVertex), textured.Out()), D3D_OK);
    ASSERT_EQ(mDevice->CreatePixelShader(code(texturedPixel), texturedColour.Out()), D3D_OK);
    const std::uint32_t white = 0xFFFFFFFF;
    Ref<IDirect3DTexture9> texture(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &white));
    ASSERT_EQ(mDevice->SetTexture(0, texture.Get()), D3D_OK);

    const auto use = [&](IDirect3DVertexShader9* vertex, IDirect3DPixelShader9* pixel, const Stage& stage, UINT size)
    {
        ASSERT_EQ(mDevice->SetVertexShader(vertex), D3D_OK);
        ASSERT_EQ(mDevice->SetPixelShader(pixel), D3D_OK);
        const D3DXMATRIX projection = PixelProjection(size, size);
        ASSERT_EQ(stage.table->SetMatrix(mDevice.Get(), stage.table->GetConstantByName(nullptr, "Proj"), &projection),
                  D3D_OK);
    };
    struct Step
    {
        bool geometry;
        UINT size;    // the projection's target size
        bool reaches; // pixel (6, 6) is covered
    };
    const Step steps[] = {
        {true, kSize / 2, true}, {false, kSize, false}, {true, kSize, false}, {true, kSize / 2, true}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(::testing::Message() << (step.geometry ? "geometry" : "textured") << " at " << step.size);
        if (step.geometry)
            use(geometry.Get(), geometryColour.Get(), geometryVertex, step.size);
        else
            use(textured.Get(), texturedColour.Get(), texturedVertex, step.size);
        ClearTo(kBlack);
        if (step.geometry)
            FillRect(0, 0, 4, 4, white);
        else
            DrawImageQuad(0, 0, 4, 4, white);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        EXPECT_EQ(pixels[2 * kSize + 2], white);
        EXPECT_EQ(pixels[6 * kSize + 6], step.reaches ? white : kBlack);
    }
}

} // namespace
} // namespace test
