#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DIndexBuffer9.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"
#include "Platform/D3D9/TestHooks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace d3d9;

namespace test
{
namespace
{

std::uint32_t At(const std::vector<std::uint32_t>& pixels, UINT width, UINT x, UINT y)
{
    return pixels[y * width + x];
}

/// A dynamic buffer of 2D vertices and one of a quad's six 16-bit indices (0, 1, 2, 0, 2, 3),
/// bound as the device's stream and indices.
struct QuadBuffers
{
    Ref<IDirect3DVertexBuffer9> vertices;
    Ref<IDirect3DIndexBuffer9> indices;
};

void MakeQuadBuffers(IDirect3DDevice9* device, UINT vertexCount, QuadBuffers& buffers)
{
    ASSERT_EQ(device->CreateVertexBuffer(vertexCount * sizeof(Vertex2D), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, kFvf2D,
                                         D3DPOOL_DEFAULT, buffers.vertices.Out(), nullptr),
              D3D_OK);
    ASSERT_EQ(device->CreateIndexBuffer(12, D3DUSAGE_DYNAMIC, D3DFMT_INDEX16, D3DPOOL_DEFAULT, buffers.indices.Out(),
                                        nullptr),
              D3D_OK);
    void* data = nullptr;
    ASSERT_EQ(buffers.indices->Lock(0, 0, &data, D3DLOCK_DISCARD), D3D_OK);
    const std::uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    std::memcpy(data, order, sizeof order);
    ASSERT_EQ(buffers.indices->Unlock(), D3D_OK);
    ASSERT_EQ(device->SetFVF(kFvf2D), D3D_OK);
    ASSERT_EQ(device->SetStreamSource(0, buffers.vertices.Get(), 0, sizeof(Vertex2D)), D3D_OK);
    ASSERT_EQ(device->SetIndices(buffers.indices.Get()), D3D_OK);
}

/// Draws the quad of MakeQuadBuffers in a scene of its own.
void DrawBoundQuad(IDirect3DDevice9* device)
{
    EXPECT_EQ(device->BeginScene(), D3D_OK);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
    EXPECT_EQ(device->EndScene(), D3D_OK);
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
        UseProgram(c.program, kSize, kSize, texture.Get());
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
        const std::uint32_t pixel = At(Read(surface.Get()), kSize, 5, 5);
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
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    ClearTo(kBlack);
    DrawImageQuad(8, 3, 12, 4, 0xFFFFFFFF);
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    for (UINT i = 0; i < 4; ++i)
        EXPECT_EQ(At(pixels, kSize, 8 + i, 3), texels[i]) << "texel " << i;
    EXPECT_EQ(At(pixels, kSize, 7, 3), kBlack);
    EXPECT_EQ(At(pixels, kSize, 12, 3), kBlack);
}

TEST_F(DeviceTest, DrawsWhosePixelsFallOnTexelCentresSampleNearestOnASoftwareRasterizer)
{
    if (!mDevice->ReadsDrawnBuffers())
        GTEST_SKIP() << "the rasterizer is not a software one";
    // Sixteen texels of different colours: any mixing of neighbours shows.
    std::uint32_t texels[16];
    for (std::uint32_t i = 0; i < 16; ++i)
        texels[i] = 0xFF000000 | (i * 0x10) << 16 | (0xFF - i * 0x10) << 8 | (i % 4) * 0x40;
    Ref<IDirect3DTexture9> texture(MakeTexture(4, 4, D3DFMT_A8R8G8B8, texels));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    ClearTo(kBlack);
    DrawImageQuad(8, 3, 12, 7, 0xFFFFFFFF);
    EXPECT_TRUE(LastDrawSampledTexelCentres(mDevice.Get()));
    std::vector<std::uint32_t> pixels = ReadBackBuffer();
    for (UINT i = 0; i < 16; ++i)
        EXPECT_EQ(At(pixels, kSize, 8 + i % 4, 3 + i / 4), texels[i]) << "texel " << i;

    // Twice as wide, the texture is still filtered: pixel 9 takes a quarter of texel 1.
    ClearTo(kBlack);
    DrawImageQuad(8, 3, 16, 7, 0xFFFFFFFF);
    EXPECT_FALSE(LastDrawSampledTexelCentres(mDevice.Get()));
    pixels = ReadBackBuffer();
    EXPECT_NE(At(pixels, kSize, 9, 3), texels[0]);
    EXPECT_NE(At(pixels, kSize, 9, 3), texels[1]);
}

TEST_F(DeviceTest, TheTexelCentresOfADrawAreReadFromWhatTheLocksWroteLast)
{
    if (!mDevice->ReadsDrawnBuffers())
        GTEST_SKIP() << "the rasterizer is not a software one";
    const std::uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Ref<IDirect3DTexture9> texture(MakeTexture(2, 2, D3DFMT_A8R8G8B8, texels));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    constexpr UINT kStride = sizeof(Vertex2D);
    QuadBuffers buffers;
    MakeQuadBuffers(mDevice.Get(), 4, buffers);
    const auto write = [](auto& buffer, UINT offset, const void* bytes, UINT size)
    {
        void* data = nullptr;
        ASSERT_EQ(buffer->Lock(offset, size, &data, 0), D3D_OK);
        std::memcpy(data, bytes, size);
        ASSERT_EQ(buffer->Unlock(), D3D_OK);
    };
    Vertex2D quad[4] = {{9.5f, 2.5f, 0, 1, 0xFFFFFFFF, 0xFF, 0, 0},
                        {11.5f, 2.5f, 0, 1, 0xFFFFFFFF, 0xFF, 1, 0},
                        {11.5f, 4.5f, 0, 1, 0xFFFFFFFF, 0xFF, 1, 1},
                        {9.5f, 4.5f, 0, 1, 0xFFFFFFFF, 0xFF, 0, 1}};
    write(buffers.vertices, 0, quad, sizeof quad);
    const auto samplesTexelCentres = [&]
    {
        DrawBoundQuad(mDevice.Get());
        return LastDrawSampledTexelCentres(mDevice.Get());
    };
    EXPECT_TRUE(samplesTexelCentres());
    quad[2].u = 0.75f; // half a texel short of the right edge
    write(buffers.vertices, 2 * kStride, &quad[2], kStride);
    EXPECT_FALSE(samplesTexelCentres()) << "one vertex rewritten off the texel corners";
    const std::uint16_t turned[6] = {1, 2, 3, 1, 3, 0};
    quad[2].u = 1;
    write(buffers.vertices, 2 * kStride, &quad[2], kStride);
    write(buffers.indices, 0, turned, sizeof turned);
    EXPECT_TRUE(samplesTexelCentres()) << "the same quad through other indices";
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT), D3D_OK);
    EXPECT_FALSE(samplesTexelCentres()) << "nearest sampling asked for already";
}

// ---- opaque draws ----

/// Quads of a picture of size × size texels, turned, scaled and at fractions of a pixel, as the
/// renderer places effects (vertices moved by its half-pixel offset), four vertices each in diffuse.
std::vector<Vertex2D> TurnedQuads(int count, float size, std::uint32_t diffuse)
{
    std::vector<Vertex2D> vertices;
    for (int i = 0; i < count; ++i)
    {
        const float angle = 0.7f * static_cast<float>(i) + 0.3f;
        const float half = size * (0.6f + 0.15f * static_cast<float>(i % 4));
        const float centreX = 5.3f + 6.37f * static_cast<float>(i % 4);
        const float centreY = 4.71f + 7.13f * static_cast<float>(i / 4);
        const float c = std::cos(angle) * half, s = std::sin(angle) * half;
        const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
        for (const auto& k : corners)
        {
            const float x = centreX + k[0] * c - k[1] * s - 0.5f;
            const float y = centreY + k[0] * s + k[1] * c - 0.5f;
            vertices.push_back({x, y, 0, 1, diffuse, 0xFF, k[2], k[3]});
        }
    }
    return vertices;
}

/// Six indices a quad of four vertices.
std::vector<std::uint32_t> QuadIndices(std::size_t quads)
{
    std::vector<std::uint32_t> indices;
    for (std::uint32_t q = 0; q < quads; ++q)
    {
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(q * 4 + corner);
    }
    return indices;
}

class OpaqueDrawTest : public DeviceTest
{
protected:
    static constexpr UINT kPicture = 8;

    /// An opaque picture of kPicture × kPicture texels, every texel of its own colour, or the same
    /// with one texel of alpha 254.
    Ref<IDirect3DTexture9> Picture(bool opaque)
    {
        std::uint32_t texels[kPicture * kPicture];
        for (std::uint32_t i = 0; i < kPicture * kPicture; ++i)
            texels[i] = 0xFF000000 | (i * 4) << 16 | (0xFF - i * 3) << 8 | (i * 37) % 256;
        if (!opaque)
            texels[27] &= 0xFEFFFFFF;
        return Ref<IDirect3DTexture9>(MakeTexture(kPicture, kPicture, D3DFMT_A8R8G8B8, texels));
    }

    /// A target of four colours, drawn without blending, then the program, texture and blend mode
    /// of the draw under test with linear filtering.
    void Prepare(BuiltinProgram program, IDirect3DTexture9* texture, int blendMode)
    {
        UseProgram(BuiltinProgram::Geometry, kSize, kSize);
        SetBlendMode(0);
        ClearTo(0xFF102030);
        FillRect(0, 0, 16, 16, 0xFFE0C0A0);
        FillRect(16, 16, 32, 32, 0x80FF4080);
        FillRect(16, 0, 32, 12, 0x00FFFFFF);
        UseProgram(program, kSize, kSize, texture);
        SetBlendMode(blendMode);
        for (const D3DSAMPLERSTATETYPE state : {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER})
            ASSERT_EQ(mDevice->SetSamplerState(0, state, D3DTEXF_LINEAR), D3D_OK);
        for (const D3DSAMPLERSTATETYPE state : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
            ASSERT_EQ(mDevice->SetSamplerState(0, state, D3DTADDRESS_CLAMP), D3D_OK);
    }
};

TEST_F(OpaqueDrawTest, DrawsWhosePixelsComeOutOpaqueLeaveBlendingOffOnASoftwareRasterizer)
{
    if (!mDevice->ReadsDrawnBuffers())
        GTEST_SKIP() << "the rasterizer is not a software one";
    struct Case
    {
        const char* name;
        BuiltinProgram program;
        bool opaquePicture;
        std::uint32_t diffuse;
        int blendMode; // 0 opaque, 1 alpha, 2 additive
        bool expected;
    };
    const Case cases[] = {
        {"opaque picture, opaque colour, alpha blend", BuiltinProgram::TexturedMultiply, true, 0xFFFFFFFF, 1, true},
        {"the tint program", BuiltinProgram::TexturedTint, true, 0xFF808080, 1, true},
        {"a texel not opaque", BuiltinProgram::TexturedMultiply, false, 0xFFFFFFFF, 1, false},
        {"a colour not opaque", BuiltinProgram::TexturedMultiply, true, 0xFEFFFFFF, 1, false},
        {"additive blend", BuiltinProgram::TexturedMultiply, true, 0xFFFFFFFF, 2, false},
        {"blending off already", BuiltinProgram::TexturedMultiply, true, 0xFFFFFFFF, 0, false},
        {"geometry of an opaque colour", BuiltinProgram::Geometry, true, 0xFF336699, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ref<IDirect3DTexture9> picture = Picture(c.opaquePicture);
        Prepare(c.program, picture.Get(), c.blendMode);
        if (c.program == BuiltinProgram::Geometry)
            FillRect(3.25f, 2.5f, 20.75f, 9.5f, c.diffuse);
        else
            DrawImageQuad(3.25f, 2.5f, 20.75f, 9.5f, c.diffuse);
        EXPECT_EQ(LastDrawLeftBlendingOff(mDevice.Get()), c.expected);
    }
}

TEST_F(OpaqueDrawTest, AnOpaqueDrawWithoutBlendingGivesThePixelsOfTheBlendedOne)
{
    if (!mDevice->ReadsDrawnBuffers())
        GTEST_SKIP() << "the rasterizer is not a software one";
    const Ref<IDirect3DTexture9> picture = Picture(true);
    for (const BuiltinProgram program : {BuiltinProgram::TexturedMultiply, BuiltinProgram::TexturedTint})
    {
        SCOPED_TRACE(program == BuiltinProgram::TexturedMultiply ? "multiply" : "tint");
        // The same turned quads twice: alone, and with one more vertex in the draw that no
        // triangle reads but whose colour is not opaque, which keeps the blending on.
        std::vector<Vertex2D> quads = TurnedQuads(16, static_cast<float>(kPicture), 0xFFFFFFFF);
        const std::vector<std::uint32_t> indices = QuadIndices(16);
        Prepare(program, picture.Get(), 1);
        Draw(kFvf2D, sizeof(Vertex2D), quads.data(), static_cast<UINT>(quads.size()), D3DPT_TRIANGLELIST, 32, indices);
        ASSERT_TRUE(LastDrawLeftBlendingOff(mDevice.Get()));
        const std::vector<std::uint32_t> unblended = ReadBackBuffer();

        quads.push_back({0, 0, 0, 1, 0x00FFFFFF, 0xFF, 0, 0});
        Prepare(program, picture.Get(), 1);
        Draw(kFvf2D, sizeof(Vertex2D), quads.data(), static_cast<UINT>(quads.size()), D3DPT_TRIANGLELIST, 32, indices);
        ASSERT_FALSE(LastDrawLeftBlendingOff(mDevice.Get()));
        const std::vector<std::uint32_t> blended = ReadBackBuffer();
        for (UINT i = 0; i < kSize * kSize; ++i)
            ASSERT_EQ(Hex(unblended[i]), Hex(blended[i])) << "pixel " << i % kSize << ", " << i / kSize;
    }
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
    const std::vector<std::uint32_t> drawn = Read(surface.Get());
    EXPECT_EQ(At(drawn, kTarget, 3, 0), 0xFFFF0000u);
    EXPECT_EQ(At(drawn, kTarget, 3, kTarget - 1), 0xFF00FF00u);

    ASSERT_EQ(mDevice->SetRenderTarget(0, mBackBuffer.Get()), D3D_OK);
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, target.Get());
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

TEST_F(DeviceTest, ProgramsFirstUsedAfterAPresentCompileAndDraw)
{
    // A present lets the driver's shader compiler go; a new pair of stages needs it back.
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(kBlack);
    FillRect(0, 0, kSize, kSize, 0xFF3366CC);
    ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    const std::uint32_t texel = 0xFF80FF40;
    Ref<IDirect3DTexture9> texture(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &texel));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    ClearTo(kBlack);
    DrawImageQuad(4, 4, 12, 12, 0x80FF8000);
    const std::uint32_t pixel = At(ReadBackBuffer(), kSize, 8, 8);
    EXPECT_TRUE(ColorNear(pixel, 0x80808000, 1)) << Hex(pixel);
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

// ---- interpolation ----

/// A 2D quad over pixels (x0, y0)-(x1, y1) whose position w goes from wLeft on its left edge to
/// wRight on its right edge (x and y scaled by it, so that it lands on the same pixels), with
/// texture coordinates 0..1.
std::vector<Vertex2D> QuadWithW(float x0, float y0, float x1, float y1, float wLeft, float wRight)
{
    x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
    return {{x0 * wLeft, y0 * wLeft, 0, wLeft, 0xFFFFFFFF, 0xFF, 0, 0},
            {x1 * wRight, y0 * wRight, 0, wRight, 0xFFFFFFFF, 0xFF, 1, 0},
            {x1 * wRight, y1 * wRight, 0, wRight, 0xFFFFFFFF, 0xFF, 1, 1},
            {x0 * wLeft, y1 * wLeft, 0, wLeft, 0xFFFFFFFF, 0xFF, 0, 1}};
}

TEST_F(DeviceTest, PositionsOfDifferentWStillInterpolateWithPerspective)
{
    // Texels red, green, blue, white across a quad 20 pixels wide whose w is 1 on the left and 3
    // on the right. At pixel 6 the perspective-correct u is 0.138 (red); linear in screen space
    // it would be 0.325 (mostly green).
    const std::uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Ref<IDirect3DTexture9> texture(MakeTexture(4, 1, D3DFMT_A8R8G8B8, texels));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    ClearTo(kBlack);
    const std::vector<Vertex2D> quad = QuadWithW(0, 0, 20, 4, 1, 3);
    Draw(kFvf2D, sizeof(Vertex2D), quad.data(), 4, D3DPT_TRIANGLELIST, 2, {0, 1, 2, 0, 2, 3});
    EXPECT_FALSE(LastDrawWasScreenLinear(mDevice.Get()));
    const std::uint32_t pixel = At(ReadBackBuffer(), kSize, 6, 2);
    EXPECT_TRUE(ColorNear(pixel, 0xFFF20D00, 16)) << Hex(pixel);
}

TEST_F(DeviceTest, DrawsWhosePositionsShareTheirWInterpolateInScreenSpaceOnASoftwareRasterizer)
{
    if (!mDevice->ScreenLinearDraws())
        GTEST_SKIP() << "the rasterizer is not a software one";
    const std::uint32_t texel = 0xFFFFFFFF;
    Ref<IDirect3DTexture9> texture(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &texel));
    const std::vector<std::uint32_t> quadIndices = {0, 1, 2, 0, 2, 3};
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());

    // Drawn from buffers of their own: what the vertices and the projection hold decides.
    struct Case
    {
        const char* name;
        float wLeft, wRight;
        bool expected;
    };
    const Case cases[] = {{"w 1", 1, 1, true}, {"w 2 everywhere", 2, 2, false}, {"w from 1 to 3", 1, 3, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Vertex2D> quad = QuadWithW(2, 2, 8, 8, c.wLeft, c.wRight);
        Draw(kFvf2D, sizeof(Vertex2D), quad.data(), 4, D3DPT_TRIANGLELIST, 2, quadIndices);
        EXPECT_EQ(LastDrawWasScreenLinear(mDevice.Get()), c.expected);
    }
    const VertexGeom rect[4] = {
        {2, 2, 0, 0xFFFFFFFF}, {6, 2, 0, 0xFFFFFFFF}, {6, 6, 0, 0xFFFFFFFF}, {2, 6, 0, 0xFFFFFFFF}};
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    Draw(kFvfGeom, sizeof(VertexGeom), rect, 4, D3DPT_TRIANGLELIST, 2, quadIndices);
    EXPECT_TRUE(LastDrawWasScreenLinear(mDevice.Get())) << "a position without w";
    const float perspectiveW[4] = {0.01f, 0, 0, 1}; // the projection's w column: w grows with x
    ASSERT_EQ(mDevice->SetVertexShaderConstantF(3, perspectiveW, 1), D3D_OK);
    Draw(kFvfGeom, sizeof(VertexGeom), rect, 4, D3DPT_TRIANGLELIST, 2, quadIndices);
    EXPECT_FALSE(LastDrawWasScreenLinear(mDevice.Get())) << "a projection that makes w";
}

TEST_F(DeviceTest, AVertexBufferKnowsItsWFromEveryLockSinceTheLastDiscard)
{
    if (!mDevice->ScreenLinearDraws())
        GTEST_SKIP() << "the rasterizer is not a software one";
    const std::uint32_t texel = 0xFFFFFFFF;
    Ref<IDirect3DTexture9> texture(MakeTexture(1, 1, D3DFMT_A8R8G8B8, &texel));
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    constexpr UINT kStride = sizeof(Vertex2D);
    QuadBuffers buffers;
    MakeQuadBuffers(mDevice.Get(), 8, buffers);
    const auto write = [&](UINT offset, UINT size, DWORD flags, const std::vector<Vertex2D>& quad)
    {
        void* data = nullptr;
        ASSERT_EQ(buffers.vertices->Lock(offset, size, &data, flags), D3D_OK);
        if (!quad.empty())
            std::memcpy(data, quad.data(), std::min<std::size_t>(size, quad.size() * kStride));
        ASSERT_EQ(buffers.vertices->Unlock(), D3D_OK);
    };
    const auto drawsScreenLinear = [&]
    {
        DrawBoundQuad(mDevice.Get());
        return LastDrawWasScreenLinear(mDevice.Get());
    };
    const std::vector<Vertex2D> unit = QuadWithW(2, 2, 8, 8, 1, 1);

    write(0, 0, D3DLOCK_DISCARD, {unit[0], unit[1]}); // the rest of the lock left unwritten
    write(2 * kStride, 2 * kStride, 0, {unit[2], unit[3]});
    EXPECT_TRUE(drawsScreenLinear()) << "a buffer filled in parts";
    write(kStride, kStride, 0, {QuadWithW(2, 2, 8, 8, 2, 2)[1]});
    EXPECT_FALSE(drawsScreenLinear()) << "one vertex rewritten with w 2";
    write(0, 4 * kStride, 0, unit);
    EXPECT_FALSE(drawsScreenLinear()) << "until a lock discards the contents";
    write(0, 0, D3DLOCK_DISCARD, unit);
    EXPECT_TRUE(drawsScreenLinear()) << "discarded and written again";
    write(kStride / 2, kStride, 0, {});
    EXPECT_FALSE(drawsScreenLinear()) << "a lock that cuts vertices";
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
