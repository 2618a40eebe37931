#include "Platform/D3D9/SpareTextures.h"
#include "Platform/D3D9/Gl.h"
#include "Tests/Support/DeviceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace d3d9;

namespace test
{
namespace
{

/// Larger than a screen's worth of deleted bytes (2 MiB), so that it is kept.
constexpr UINT kLargeWidth = 1024;
constexpr UINT kLargeHeight = 512;

class SpareTexturesTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        if (!mDevice->ScreenLinearDraws())
            GTEST_SKIP() << "not a software rasterizer: deleted textures are left to the driver";
    }

    /// A managed texture of one colour.
    IDirect3DTexture9* MakeSolid(UINT width, UINT height, std::uint32_t color)
    {
        const std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * height, color);
        return MakeTexture(width, height, D3DFMT_A8R8G8B8, texels.data());
    }

    /// The OpenGL texture of a texture made of one colour and released at once.
    unsigned MakeAndRelease(UINT width, UINT height)
    {
        Ref<IDirect3DTexture9> texture(MakeSolid(width, height, 0xFF808080));
        return texture.Get() != nullptr ? texture->GlTexture() : 0;
    }

    /// An OpenGL texture of the test's own, without storage.
    unsigned NewName()
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        mDevice->BindTextureForTransfer(texture); // a name is a texture once bound
        return texture;
    }
};

TEST_F(SpareTexturesTest, KeptTexturesGoToTheirShapeNewestFirstAndLeaveInTime)
{
    SpareTextures spares;
    const SpareTextures::Shape wide{64, 32, 1};
    const SpareTextures::Shape square{32, 32, 1};
    const unsigned first = NewName(), second = NewName(), third = NewName();
    EXPECT_EQ(spares.Keep(wide, first, 100), 0u);
    EXPECT_EQ(spares.Keep(wide, second, 100), 0u);
    EXPECT_EQ(spares.Take(square), 0u) << "none of its shape";
    EXPECT_EQ(spares.Take(wide), second) << "the newest first";
    EXPECT_EQ(spares.Bytes(), 100u);
    EXPECT_EQ(spares.Keep(square, third, 50), 0u);
    for (int present = 1; present < SpareTextures::kKeptPresents; ++present)
        EXPECT_EQ(spares.Age(), 0u);
    EXPECT_EQ(spares.Age(), 150u) << "both were kept their time";
    EXPECT_EQ(glIsTexture(first), GL_FALSE);
    EXPECT_EQ(glIsTexture(third), GL_FALSE);
    EXPECT_EQ(glIsTexture(second), GL_TRUE) << "taken, not deleted";
    glDeleteTextures(1, &second);

    // Past the most bytes the oldest go; one larger than that is not kept at all.
    const std::size_t half = SpareTextures::kMaxBytes / 2;
    const unsigned a = NewName(), b = NewName(), c = NewName(), d = NewName();
    EXPECT_EQ(spares.Keep(wide, a, half), 0u);
    EXPECT_EQ(spares.Keep(wide, b, half), 0u);
    EXPECT_EQ(spares.Keep(square, c, 1), half) << "the oldest made room";
    EXPECT_EQ(glIsTexture(a), GL_FALSE);
    EXPECT_EQ(spares.Keep(square, d, SpareTextures::kMaxBytes + 1), SpareTextures::kMaxBytes + 1);
    EXPECT_EQ(glIsTexture(d), GL_FALSE);
    EXPECT_EQ(glIsTexture(b), GL_TRUE);
    EXPECT_EQ(spares.Bytes(), half + 1);
}

TEST_F(SpareTexturesTest, ALargeTextureReleasedLendsItsStorageToTheNextOfItsShape)
{
    // Half the frame drawn with a picture that is then released and its storage taken by the
    // next picture of its shape, which draws the other half: each half shows its own.
    ClearTo(0xFF000000);
    unsigned kept = 0;
    {
        Ref<IDirect3DTexture9> red(MakeSolid(kLargeWidth, kLargeHeight, 0xFFFF0000));
        ASSERT_NE(red.Get(), nullptr);
        kept = red->GlTexture();
        UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, red.Get());
        DrawImageQuad(0, 0, kSize / 2, kSize, 0xFFFFFFFF);
    }
    EXPECT_EQ(glIsTexture(kept), GL_TRUE) << "kept, not deleted";
    Ref<IDirect3DTexture9> turned(MakeSolid(kLargeHeight, kLargeWidth, 0xFF0000FF));
    ASSERT_NE(turned.Get(), nullptr);
    EXPECT_NE(turned->GlTexture(), kept) << "another shape";

    Ref<IDirect3DTexture9> next;
    ASSERT_EQ(
        mDevice->CreateTexture(kLargeWidth, kLargeHeight, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, next.Out(), nullptr),
        D3D_OK);
    EXPECT_EQ(next->GlTexture(), kept);
    Ref<IDirect3DSurface9> level;
    ASSERT_EQ(next->GetSurfaceLevel(0, level.Out()), D3D_OK);
    const std::vector<std::uint32_t> fresh = Read(level.Get());
    EXPECT_TRUE(std::all_of(fresh.begin(), fresh.end(), [](std::uint32_t texel) { return texel == 0; }))
        << "it starts cleared, as a new texture does";

    D3DLOCKED_RECT locked{};
    ASSERT_EQ(next->LockRect(0, &locked, nullptr, 0), D3D_OK);
    std::fill_n(static_cast<std::uint32_t*>(locked.pBits), std::size_t{kLargeWidth} * kLargeHeight, 0xFF00FF00);
    ASSERT_EQ(next->UnlockRect(0), D3D_OK);
    UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, next.Get());
    DrawImageQuad(kSize / 2, 0, kSize, kSize, 0xFFFFFFFF);
    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    ASSERT_EQ(pixels.size(), std::size_t{kSize} * kSize);
    EXPECT_EQ(Hex(pixels[kSize * 2 + 2]), Hex(0xFFFF0000)) << "drawn before the storage was lent";
    EXPECT_EQ(Hex(pixels[kSize * 2 + kSize - 2]), Hex(0xFF00FF00)) << "drawn after";
}

TEST_F(SpareTexturesTest, SmallTexturesGoAtOnceAndLargeOnesAfterTheirPresents)
{
    EXPECT_EQ(glIsTexture(MakeAndRelease(512, 512)), GL_FALSE) << "a screen's worth is not kept";
    const unsigned large = MakeAndRelease(kLargeWidth, kLargeHeight);
    for (int present = 0; present < SpareTextures::kKeptPresents; ++present)
    {
        EXPECT_EQ(glIsTexture(large), GL_TRUE) << "after " << present << " presents";
        ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    }
    EXPECT_EQ(glIsTexture(large), GL_FALSE);
}

} // namespace
} // namespace test
