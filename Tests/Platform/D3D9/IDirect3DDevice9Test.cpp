#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/Gl.h"

#include <algorithm>

using namespace d3d9;

namespace test
{
namespace
{

std::uint32_t At(const std::vector<std::uint32_t>& pixels, UINT width, UINT x, UINT y)
{
    return pixels[y * width + x];
}

// ---- programs ----

struct ProgramCase
{
    const char* name;
    BuiltinProgram program;
    std::uint32_t diffuse;
    std::uint32_t specular; // green weights the vertex colour, blue the texture (tint program)
    std::uint32_t texel;
    std::uint32_t expected;
};

const ProgramCase kProgramCases[] = {
    {"geometry passes the colour", BuiltinProgram::Geometry, 0xFF3366CC, 0, 0, 0xFF3366CC},
    {"multiply", BuiltinProgram::TexturedMultiply, 0x80FF8000, 0, 0xFF80FF40, 0x80808000},
    {"tint all colour", BuiltinProgram::TexturedTint, 0xFF102030, 0x0000FF00, 0x80A0B0C0, 0x80102030},
    {"tint all texture", BuiltinProgram::TexturedTint, 0xFF102030, 0x000000FF, 0x80A0B0C0, 0x80A0B0C0},
    {"tint half", BuiltinProgram::TexturedTint, 0xFF102030, 0x0000807F, 0x80A0B0C0, 0x80586878},
};

TEST_F(DeviceTest, EachProgramColoursAsItsFormulaSays)
{
    for (const ProgramCase& c : kProgramCases)
    {
        SCOPED_TRACE(c.name);
        Ref<IDirect3DTexture9> texture(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &c.texel));
        UseProgram(c.program, kSize, kSize, texture.get());
        ClearTo(kBlack);
        if (c.program == BuiltinProgram::Geometry)
            FillRect(4, 4, 12, 12, c.diffuse);
        else
            DrawImageQuad(4, 4, 12, 12, c.diffuse, c.specular);
        const std::uint32_t pixel = At(ReadBackBuffer(), kSize, 8, 8);
        EXPECT_TRUE(ColorNear(pixel, c.expected, 1)) << Hex(pixel) << " instead of " << Hex(c.expected);
    }
}

// ---- blending ----

TEST_F(DeviceTest, BlendModesMixColourAndAddAlpha)
{
    // Into a target that keeps alpha: destination 0x80204060, source 0x40FF8000 (alpha 0.25).
    struct Case
    {
        int mode;
        std::uint32_t expected;
    };
    const Case cases[] = {{0, 0x40FF8000}, {1, 0xC0585048}, {2, 0xC0606060}};
    Ref<IDirect3DTexture9> target;
    Ref<IDirect3DSurface9> surface;
    UseRenderTarget(kSize, target, surface);
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ClearTo(0x80204060);
        SetBlendMode(c.mode);
        FillRect(0, 0, kSize, kSize, 0x40FF8000);
        const std::uint32_t pixel = At(Read(surface.get()), kSize, 5, 5);
        EXPECT_TRUE(ColorNear(pixel, c.expected, 1)) << Hex(pixel) << " instead of " << Hex(c.expected);
    }
}

// ---- the picture's conventions ----

TEST_F(DeviceTest, HalfPixelShiftedQuadCoversExactlyItsPixels)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(kBlack);
    FillRect(10, 5, 11, 6, 0xFFFFFFFF);     // one pixel, drawn the renderer's way
    FillRect(20, 0, 21, kSize, 0xFFFFFFFF); // one column
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    for (UINT y = 0; y < kSize; ++y)
    {
        for (UINT x = 0; x < kSize; ++x)
        {
            const bool lit = (x == 10 && y == 5) || x == 20;
            EXPECT_EQ(At(pixels, kSize, x, y), lit ? 0xFFFFFFFF : kBlack) << "at " << x << ", " << y;
        }
    }
}

TEST_F(DeviceTest, TexelsLandOnPixelsOneToOneWithLinearFiltering)
{
    const std::uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Ref<IDirect3DTexture9> texture(MakeTexture(4, 1, D3DFMT_A8R8G8B8, texels));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.get());
    ClearTo(kBlack);
    DrawImageQuad(8, 3, 12, 4, 0xFFFFFFFF);
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    for (UINT i = 0; i < 4; ++i)
        EXPECT_EQ(At(pixels, kSize, 8 + i, 3), texels[i]) << "texel " << i;
    EXPECT_EQ(At(pixels, kSize, 7, 3), kBlack);
    EXPECT_EQ(At(pixels, kSize, 12, 3), kBlack);
}

TEST_F(DeviceTest, CullModeDropsTrianglesByTheirWindingOnScreen)
{
    // Screen coordinates grow downwards: (4, 4) -> (24, 4) -> (4, 24) turns clockwise.
    const VertexGeom clockwise[3] = {{4, 4, 0, 0xFFFFFFFF}, {24, 4, 0, 0xFFFFFFFF}, {4, 24, 0, 0xFFFFFFFF}};
    const VertexGeom counterClockwise[3] = {clockwise[0], clockwise[2], clockwise[1]};
    struct Case
    {
        D3DCULL cull;
        bool clockwise;
        bool drawn;
    };
    const Case cases[] = {
        {D3DCULL_CCW, true, true}, {D3DCULL_CCW, false, false}, {D3DCULL_CW, true, false}, {D3DCULL_NONE, false, true}};
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "cull " << c.cull << (c.clockwise ? " clockwise" : " counter-clockwise"));
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_CULLMODE, c.cull), D3D_OK);
        ClearTo(kBlack);
        Draw(kFvfGeom, sizeof(VertexGeom), c.clockwise ? clockwise : counterClockwise, 3, D3DPT_TRIANGLELIST, 1);
        EXPECT_EQ(At(ReadBackBuffer(), kSize, 8, 8), c.drawn ? 0xFFFFFFFF : kBlack);
    }
}

TEST_F(DeviceTest, RenderTargetIsDrawnIntoAndSampledUpright)
{
    constexpr UINT kTarget = 16;
    Ref<IDirect3DTexture9> target;
    Ref<IDirect3DSurface9> surface;
    UseRenderTarget(kTarget, target, surface); // also resets the viewport to the target
    UseProgram(BuiltinProgram::Geometry, kTarget, kTarget);
    ClearTo(kBlack);
    FillRect(0, 0, kTarget, kTarget / 2, 0xFFFF0000);       // top half red
    FillRect(0, kTarget / 2, kTarget, kTarget, 0xFF00FF00); // bottom half green
    const std::vector<std::uint32_t> drawn = Read(surface.get());
    EXPECT_EQ(At(drawn, kTarget, 3, 0), 0xFFFF0000u);
    EXPECT_EQ(At(drawn, kTarget, 3, kTarget - 1), 0xFF00FF00u);

    ASSERT_EQ(mDevice->SetRenderTarget(0, mBackBuffer.get()), D3D_OK);
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, target.get());
    ClearTo(kBlack);
    DrawImageQuad(0, 0, kTarget, kTarget, 0xFFFFFFFF);
    const std::vector<std::uint32_t> shown = ReadBackBuffer();
    EXPECT_EQ(At(shown, kSize, 3, 1), 0xFFFF0000u);
    EXPECT_EQ(At(shown, kSize, 3, kTarget - 2), 0xFF00FF00u);
    EXPECT_EQ(At(shown, kSize, kTarget + 1, 1), kBlack);
}

TEST_F(DeviceTest, PresentShowsTheBackBufferUprightInTheWindow)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(kBlack);
    FillRect(0, 0, kSize, 1, 0xFFFF0000); // the top row
    ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    // The window's framebuffer counts rows from the bottom.
    mDevice->MakeCurrent();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::uint32_t top = 0, bottom = 0;
    glReadPixels(4, kSize - 1, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &top);
    glReadPixels(4, 0, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &bottom);
    EXPECT_EQ(top, 0xFFFF0000u);
    EXPECT_EQ(bottom, kBlack);
}

TEST_F(DeviceTest, ClearFillsTheViewportWithinTheScissorRectangle)
{
    struct Case
    {
        D3DVIEWPORT9 viewport;
        bool scissor;
        RECT rect;
        RECT expected; // the cleared area
    };
    const Case cases[] = {
        {{0, 0, kSize, kSize, 0, 1}, false, {0, 0, 0, 0}, {0, 0, kSize, kSize}},
        {{2, 3, 5, 4, 0, 1}, false, {0, 0, 0, 0}, {2, 3, 7, 7}},
        {{0, 0, kSize, kSize, 0, 1}, true, {4, 1, 9, 6}, {4, 1, 9, 6}},
        {{2, 3, 5, 4, 0, 1}, true, {4, 0, 30, 5}, {4, 3, 7, 5}},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);
        const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0, 1};
        ASSERT_EQ(mDevice->SetViewport(&whole), D3D_OK);
        ClearTo(kBlack);
        ASSERT_EQ(mDevice->SetViewport(&c.viewport), D3D_OK);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, c.scissor ? 1 : 0), D3D_OK);
        ASSERT_EQ(mDevice->SetScissorRect(&c.rect), D3D_OK);
        ClearTo(0xFFFFFFFF);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        int wrong = 0;
        for (LONG y = 0; y < static_cast<LONG>(kSize); ++y)
        {
            for (LONG x = 0; x < static_cast<LONG>(kSize); ++x)
            {
                const bool inside =
                    x >= c.expected.left && x < c.expected.right && y >= c.expected.top && y < c.expected.bottom;
                wrong += At(pixels, kSize, x, y) != (inside ? 0xFFFFFFFF : kBlack) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "viewport at " << c.viewport.X << ", " << c.viewport.Y << " scissor " << c.scissor;
    }
}

TEST_F(DeviceTest, IndexedDrawsTakeBothIndexSizesAndTheBaseVertex)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    const VertexGeom quad[4] = {
        {2, 2, 0, 0xFF00FF00}, {6, 2, 0, 0xFF00FF00}, {6, 6, 0, 0xFF00FF00}, {2, 6, 0, 0xFF00FF00}};
    for (const UINT indexSize : {2u, 4u})
    {
        SCOPED_TRACE(indexSize);
        ClearTo(kBlack);
        Draw(kFvfGeom, sizeof(VertexGeom), quad, 4, D3DPT_TRIANGLELIST, 2, {0, 1, 2, 0, 2, 3}, indexSize, 5);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        EXPECT_EQ(At(pixels, kSize, 3, 3), 0xFF00FF00u);
        EXPECT_EQ(At(pixels, kSize, 7, 3), kBlack);
    }
}

TEST_F(DeviceTest, LineListDrawsAlongItsPixels)
{
    // A line as the renderer's DrawLine gives it: the half-pixel offset puts it on row 5's centres.
    const VertexGeom line[2] = {{2.0f, 5.0f, 0, 0xFFFFFFFF}, {9.0f, 5.0f, 0, 0xFFFFFFFF}};
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(kBlack);
    Draw(kFvfGeom, sizeof(VertexGeom), line, 2, D3DPT_LINELIST, 1);
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    for (UINT x = 3; x <= 7; ++x)
    {
        EXPECT_EQ(At(pixels, kSize, x, 5), 0xFFFFFFFF) << x;
        EXPECT_EQ(At(pixels, kSize, x, 4), kBlack) << x;
        EXPECT_EQ(At(pixels, kSize, x, 6), kBlack) << x;
    }
}

TEST_F(DeviceTest, ListsLongerThanTheFlushCountDrawEveryPrimitiveInOrder)
{
    // One triangle outside the target, then layers of one-pixel quads over the whole target, more
    // triangles than the device draws between flushes, so that the draw is cut, and cut in the
    // middle of a quad. The last layer gives each pixel a colour of its own.
    const UINT layers = IDirect3DDevice9::kFlushPrimitives / (2 * kSize * kSize) + 2;
    const auto colourOf = [&](UINT layer, UINT x, UINT y) -> std::uint32_t
    { return layer + 1 < layers ? 0xFFFF00FF : 0xFF000000 | (x * 8) << 16 | (y * 8) << 8 | 0x40; };
    std::vector<VertexGeom> corners = {{-4, -4, 0, kBlack}, {-3, -4, 0, kBlack}, {-3, -3, 0, kBlack}};
    for (UINT layer = 0; layer < layers; ++layer)
    {
        for (UINT y = 0; y < kSize; ++y)
        {
            for (UINT x = 0; x < kSize; ++x)
            {
                const float left = static_cast<float>(x) - 0.5f;
                const float top = static_cast<float>(y) - 0.5f;
                const std::uint32_t c = colourOf(layer, x, y);
                corners.insert(
                    corners.end(),
                    {{left, top, 0, c}, {left + 1, top, 0, c}, {left + 1, top + 1, 0, c}, {left, top + 1, 0, c}});
            }
        }
    }
    const UINT quads = layers * kSize * kSize;
    const UINT triangles = 1 + 2 * quads;
    std::vector<VertexGeom> listed(corners.begin(), corners.begin() + 3);
    std::vector<std::uint32_t> indices = {0, 1, 2};
    for (UINT quad = 0; quad < quads; ++quad)
    {
        for (const UINT corner : {0u, 1u, 2u, 0u, 2u, 3u})
        {
            listed.push_back(corners[3 + 4 * quad + corner]);
            indices.push_back(3 + 4 * quad + corner);
        }
    }

    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    for (const bool indexed : {false, true})
    {
        SCOPED_TRACE(indexed ? "indexed" : "not indexed");
        ClearTo(kBlack);
        if (indexed)
            Draw(kFvfGeom, sizeof(VertexGeom), corners.data(), static_cast<UINT>(corners.size()), D3DPT_TRIANGLELIST,
                 triangles, indices, 4, 2);
        else
            Draw(kFvfGeom, sizeof(VertexGeom), listed.data(), static_cast<UINT>(listed.size()), D3DPT_TRIANGLELIST,
                 triangles);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        int wrong = 0;
        for (UINT y = 0; y < kSize; ++y)
        {
            for (UINT x = 0; x < kSize; ++x)
                wrong += At(pixels, kSize, x, y) != colourOf(layers - 1, x, y) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(DeviceTest, DrawsNeedASceneAndCompleteState)
{
    EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL); // no scene
    ASSERT_EQ(mDevice->BeginScene(), D3D_OK);
    EXPECT_EQ(mDevice->BeginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL); // no shaders, no vertices
    EXPECT_EQ(mDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3DERR_INVALIDCALL); // no indices
    ASSERT_EQ(mDevice->EndScene(), D3D_OK);
    EXPECT_EQ(mDevice->EndScene(), D3DERR_INVALIDCALL);
}

} // namespace
} // namespace test
