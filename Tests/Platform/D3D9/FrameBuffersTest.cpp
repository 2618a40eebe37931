#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/Gl.h"

#include <SDL.h>

#include <array>
#include <utility>

using namespace d3d9;

namespace test
{
namespace
{

/// A device whose window's framebuffer is like its back buffer (8 alpha bits, D24S8 depth and
/// stencil), as the windows of the Win32 stand-in are made: the device draws the back buffer
/// straight into the window.
class WindowFramebufferTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); // for the attributes
        for (std::size_t i = 0; i < kAttributes.size(); ++i)
        {
            SDL_GL_GetAttribute(kAttributes[i].first, &mSaved[i]);
            SDL_GL_SetAttribute(kAttributes[i].first, kAttributes[i].second);
        }
        DeviceTest::SetUp();
    }

    void TearDown() override
    {
        DeviceTest::TearDown();
        for (std::size_t i = 0; i < kAttributes.size(); ++i)
            SDL_GL_SetAttribute(kAttributes[i].first, mSaved[i]);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The window framebuffer's pixels as OpenGL holds them, bottom row first (the device's
    /// read binding is left as it was).
    std::vector<std::uint32_t> ReadWindow(UINT width, UINT height)
    {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        mDevice->MakeCurrent();
        GLint bound = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
        return pixels;
    }

    /// A scene that tells rows and windings apart: a cleared viewport within a scissor
    /// rectangle, a blended rectangle, a textured quad, triangles of both windings under
    /// counter-clockwise culling (one drawn) and a line; edges are off the pixel centres.
    void DrawScene(IDirect3DTexture9* texture)
    {
        ClearTo(0xFF102030);
        const D3DVIEWPORT9 viewport{2, 3, 20, 10, 0.0f, 1.0f};
        const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
        const RECT scissor{5, 1, 30, 9};
        ASSERT_EQ(mDevice->SetViewport(&viewport), D3D_OK);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
        ASSERT_EQ(mDevice->SetScissorRect(&scissor), D3D_OK);
        ClearTo(0xFF808080);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);
        ASSERT_EQ(mDevice->SetViewport(&whole), D3D_OK);

        UseProgram(BuiltinProgram::Geometry, kSize, kSize);
        SetBlendMode(1);
        FillRect(1, 20, 9, 31, 0x80FF0000);
        SetBlendMode(0);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW), D3D_OK);
        const VertexGeom clockwise[3] = {
            {12.25f, 14.25f, 0, 0xFF00FF00}, {29.6f, 15.1f, 0, 0xFF00FF00}, {13.4f, 27.7f, 0, 0xFF00FF00}};
        const VertexGeom counterClockwise[3] = {
            {4.25f, 14.25f, 0, 0xFFFF00FF}, {5.4f, 19.7f, 0, 0xFFFF00FF}, {11.6f, 15.1f, 0, 0xFFFF00FF}};
        Draw(kFvfGeom, sizeof(VertexGeom), clockwise, 3, D3DPT_TRIANGLELIST, 1);
        Draw(kFvfGeom, sizeof(VertexGeom), counterClockwise, 3, D3DPT_TRIANGLELIST, 1);
        const VertexGeom line[2] = {{2.0f, 30.0f, 0, 0xFFFFFFFF}, {27.0f, 30.0f, 0, 0xFFFFFFFF}};
        Draw(kFvfGeom, sizeof(VertexGeom), line, 2, D3DPT_LINELIST, 1);

        UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, texture);
        DrawImageQuad(24, 18, 28, 20, 0xFFFFFFFF);
    }

    /// A 4 × 2 texture of distinct texels.
    Ref<IDirect3DTexture9> MakeStrip()
    {
        const std::uint32_t texels[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                         0xFF00FFFF, 0xFFFF00FF, 0xFF808080, 0xFFFFFFFF};
        return Ref<IDirect3DTexture9>(MakeTexture(4, 2, D3DFMT_A8R8G8B8, texels));
    }

private:
    static constexpr std::array<std::pair<SDL_GLattr, int>, 6> kAttributes = {{{SDL_GL_RED_SIZE, 8},
                                                                               {SDL_GL_GREEN_SIZE, 8},
                                                                               {SDL_GL_BLUE_SIZE, 8},
                                                                               {SDL_GL_ALPHA_SIZE, 8},
                                                                               {SDL_GL_DEPTH_SIZE, 24},
                                                                               {SDL_GL_STENCIL_SIZE, 8}}};
    std::array<int, 6> mSaved{};
};

TEST_F(WindowFramebufferTest, DrawsGoStraightIntoTheWindowTopRowAtTheTop)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(kBlack);
    FillRect(0, 0, kSize, 1, 0xFFFF0000); // the top row
    // Before any present: the window's framebuffer, which counts rows from the bottom, holds it.
    const std::vector<std::uint32_t> window = ReadWindow(kSize, kSize);
    EXPECT_EQ(window[(kSize - 1) * kSize + 4], 0xFFFF0000u);
    EXPECT_EQ(window[4], kBlack);
    const std::vector<std::uint32_t> back = ReadBackBuffer();
    EXPECT_EQ(back[4], 0xFFFF0000u) << "read back top row first";
    EXPECT_EQ(back[(kSize - 1) * kSize + 4], kBlack);
    ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    EXPECT_EQ(ReadWindow(kSize, kSize)[(kSize - 1) * kSize + 4], 0xFFFF0000u) << "nothing copied over it";
}

TEST_F(WindowFramebufferTest, TheWindowShowsWhatATextureTargetShows)
{
    // The same scene into the back buffer (the window's framebuffer) and into a render target
    // (a texture, rows the other way round in memory): every pixel alike.
    Ref<IDirect3DTexture9> strip = MakeStrip();
    DrawScene(strip.Get());
    const std::vector<std::uint32_t> window = ReadBackBuffer();

    Ref<IDirect3DTexture9> target;
    Ref<IDirect3DSurface9> surface;
    UseRenderTarget(kSize, target, surface);
    DrawScene(strip.Get());
    const std::vector<std::uint32_t> texture = Read(surface.Get());

    ASSERT_EQ(window.size(), texture.size());
    int different = 0;
    for (std::size_t i = 0; i < window.size(); ++i)
        different += window[i] != texture[i] ? 1 : 0;
    EXPECT_EQ(different, 0);
    EXPECT_EQ(window[3 * kSize + 10], 0xFF808080u) << "the scissored clear";
    EXPECT_EQ(window[16 * kSize + 16], 0xFF00FF00u) << "the clockwise triangle";
    EXPECT_EQ(window[16 * kSize + 6], 0xFF102030u) << "the culled one leaves what was there";
}

TEST_F(WindowFramebufferTest, ABackBufferOfAnotherSizeIsATextureShownScaled)
{
    // A back buffer of half the window's size cannot be the window's framebuffer: it is drawn
    // into a texture and scaled to the window at present; at the full size again, drawing goes
    // straight to the window once more.
    constexpr UINT kHalf = kSize / 2;
    mBackBuffer.Reset();
    D3DPRESENT_PARAMETERS parameters = PresentParameters(kHalf, true);
    ASSERT_EQ(mDevice->Reset(&parameters), D3D_OK);
    ASSERT_EQ(mDevice->GetRenderTarget(0, mBackBuffer.Out()), D3D_OK);
    UseProgram(BuiltinProgram::Geometry, kHalf, kHalf);
    ClearTo(kBlack);
    FillRect(0, 0, kHalf / 2, kHalf / 2, 0xFFFF0000); // the top-left quarter
    const std::vector<std::uint32_t> back = ReadBackBuffer();
    ASSERT_EQ(back.size(), kHalf * kHalf);
    EXPECT_EQ(back[1 * kHalf + 1], 0xFFFF0000u);
    EXPECT_EQ(back[(kHalf - 1) * kHalf + kHalf - 1], kBlack);
    ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const std::vector<std::uint32_t> shown = ReadWindow(kSize, kSize);
    EXPECT_EQ(shown[(kSize - 2) * kSize + 2], 0xFFFF0000u) << "the top-left quarter of the window, scaled";
    EXPECT_EQ(shown[(kSize / 2 - 2) * kSize + 2], kBlack);

    mBackBuffer.Reset();
    parameters = PresentParameters(kSize, true);
    ASSERT_EQ(mDevice->Reset(&parameters), D3D_OK);
    ASSERT_EQ(mDevice->GetRenderTarget(0, mBackBuffer.Out()), D3D_OK);
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    ClearTo(0xFF0000FF);
    EXPECT_EQ(ReadWindow(kSize, kSize)[0], 0xFF0000FFu);
}

} // namespace
} // namespace test
