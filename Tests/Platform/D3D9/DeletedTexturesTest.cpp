#include "Platform/D3D9/DeletedTextures.h"
#include "Tests/Support/DeviceFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace d3d9;

namespace test
{
namespace
{

class DeletedTexturesTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        if (!mDevice->ScreenLinearDraws())
            GTEST_SKIP() << "not a software rasterizer: deleted textures are left to the driver";
    }

    /// A managed texture of side × side texels of one colour.
    IDirect3DTexture9* MakeSolid(UINT side, std::uint32_t color)
    {
        const std::vector<std::uint32_t> texels(static_cast<std::size_t>(side) * side, color);
        return MakeTexture(side, side, D3DFMT_A8R8G8B8, texels.data());
    }
};

TEST_F(DeletedTexturesTest, TheyGoOnceAScreensWorthWasDeleted)
{
    // Counted on an object of the test's own, on the device's context.
    GlState gl;
    DeletedTextures deleted(gl);
    EXPECT_FALSE(deleted.Release()) << "nothing deleted";
    deleted.Note(64 * 64 * 4);
    EXPECT_FALSE(deleted.Release()) << "16 KiB deleted";
    deleted.Note(DeletedTextures::kReleaseAfterBytes);
    EXPECT_TRUE(deleted.Release());
    EXPECT_FALSE(deleted.Release()) << "the count starts again";

    // The device releases as the deletion that tips the count over ends, and hands the heap's
    // free pages back with it: the next present has none left to return.
    EXPECT_FALSE(mDevice->NoteTextureDeleted(1));
    mDevice->Heap().NoteTextureBytes(HeapUse::kReturnAfterBytes);
    EXPECT_TRUE(mDevice->NoteTextureDeleted(DeletedTextures::kReleaseAfterBytes));
    EXPECT_FALSE(mDevice->Heap().ReturnFreePages());
}

TEST_F(DeletedTexturesTest, DrawsAfterTheReleaseGoWhereTheyWentWithTheirStates)
{
    // A frame half drawn into each target with the scissor test on, a screen's worth of
    // textures deleted between two of its draws.
    Ref<IDirect3DTexture9> red(MakeSolid(4, 0xFFFF0000));
    Ref<IDirect3DTexture9> white(MakeSolid(4, 0xFFFFFFFF));
    ASSERT_NE(red.Get(), nullptr);
    ASSERT_NE(white.Get(), nullptr);
    Ref<IDirect3DTexture9> target;
    Ref<IDirect3DSurface9> surface;
    for (const bool intoTexture : {false, true})
    {
        SCOPED_TRACE(intoTexture ? "a render-target texture" : "the back buffer");
        if (intoTexture)
            UseRenderTarget(kSize, target, surface);
        ClearTo(0xFF000000);
        const RECT leftHalf{0, 0, kSize / 2, kSize};
        ASSERT_EQ(mDevice->SetScissorRect(&leftHalf), D3D_OK);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
        UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, red.Get());
        DrawImageQuad(0, 0, kSize, kSize / 2, 0xFFFFFFFF);

        {
            Ref<IDirect3DTexture9> large(MakeSolid(512, 0xFF808080)); // 1 MiB: a screen's worth
            ASSERT_NE(large.Get(), nullptr);
        }
        EXPECT_FALSE(mDevice->NoteTextureDeleted(1)) << "the deletion released them, and counts again";
        UseProgram(BuiltinProgram::TexturedMultiply, kSize, kSize, white.Get());
        DrawImageQuad(0, kSize / 2, kSize, kSize, 0xFFFFFFFF);
        ASSERT_EQ(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);

        const std::vector<std::uint32_t> pixels = intoTexture ? Read(surface.Get()) : ReadBackBuffer();
        ASSERT_EQ(pixels.size(), std::size_t{kSize} * kSize);
        const auto at = [&pixels](UINT x, UINT y) { return Hex(pixels[std::size_t{y} * kSize + x]); };
        EXPECT_EQ(at(2, 2), Hex(0xFFFF0000)) << "drawn before, inside the scissor box";
        EXPECT_EQ(at(2, kSize - 2), Hex(0xFFFFFFFF)) << "drawn after, inside the box";
        EXPECT_EQ(at(kSize - 2, 2), Hex(0xFF000000)) << "outside the box";
        EXPECT_EQ(at(kSize - 2, kSize - 2), Hex(0xFF000000)) << "outside the box";
    }
}

} // namespace
} // namespace test
