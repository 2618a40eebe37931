#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/TestHooks.h"
#include "Platform/D3D9/TextureArrays.h"

#include <cstring>
#include <memory>

using namespace d3d9;

namespace test
{
namespace
{

constexpr UINT kSide = 4; ///< the side of the small textures below

class TextureArraysTest : public DeviceTest
{
protected:
    /// A kSide × kSide managed texture of one colour.
    IDirect3DTexture9* Solid(std::uint32_t colour)
    {
        const std::vector<std::uint32_t> pixels(kSide * kSide, colour);
        return MakeTexture(kSide, kSide, D3DFMT_A8R8G8B8, pixels.data());
    }

    /// Draws the texture over the 4 × 4 pixels at (x, y) of the back buffer, with the program
    /// that multiplies by white or the one whose tint takes the texture alone; whether the draw
    /// read a layer of an array texture.
    bool DrawAt(IDirect3DTexture9* texture, float x, float y, BuiltinProgram program = BuiltinProgram::TexturedMultiply)
    {
        UseProgram(program, kSize, kSize, texture);
        DrawImageQuad(x, y, x + 4, y + 4, 0xFFFFFFFF, 0x000000FF);
        return LastDrawWasLayered(mDevice.Get());
    }

    /// The back buffer's pixel at (x, y).
    std::uint32_t PixelAt(int x, int y) { return ReadBackBuffer()[static_cast<std::size_t>(y) * kSize + x]; }

    /// The bytes of level 0 as a lock without discard reads them.
    std::vector<std::uint32_t> Locked(IDirect3DTexture9* texture)
    {
        D3DLOCKED_RECT locked{};
        std::vector<std::uint32_t> pixels(kSide * kSide);
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        if (locked.pBits != nullptr)
            std::memcpy(pixels.data(), locked.pBits, pixels.size() * 4);
        EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
        return pixels;
    }
};

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

TEST_F(TextureArraysTest, TexturesThatDrawsTakeTurnsWithShareAnArrayAndEachDrawsItsOwnPixels)
{
    Ref<IDirect3DTexture9> red(Solid(kRed));
    Ref<IDirect3DTexture9> green(Solid(kGreen));
    Ref<IDirect3DTexture9> blue(Solid(kBlue));
    const std::vector<std::uint32_t> other(8 * 8, kWhite);
    Ref<IDirect3DTexture9> larger(MakeTexture(8, 8, D3DFMT_A8R8G8B8, other.data()));

    // Draws of one texture after another keep their own 2D textures.
    ClearTo(kBlack);
    EXPECT_FALSE(DrawAt(red.Get(), 0, 0));
    EXPECT_FALSE(DrawAt(red.Get(), 0, 4));
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 0u);

    // The first turn between two of a size moves both into an array, the drawn one included; a
    // third joins them on its first turn; a texture of another size keeps its own.
    EXPECT_TRUE(DrawAt(green.Get(), 4, 0));
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 1u);
    EXPECT_TRUE(DrawAt(blue.Get(), 8, 0));
    EXPECT_TRUE(DrawAt(red.Get(), 12, 0, BuiltinProgram::TexturedTint)) << "the texture that moved first";
    EXPECT_FALSE(DrawAt(larger.Get(), 16, 0)) << "alone in its size";
    EXPECT_TRUE(DrawAt(blue.Get(), 20, 0, BuiltinProgram::TexturedTint));
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 1u);
    const std::uint32_t expected[] = {kRed, kGreen, kBlue, kRed, kWhite, kBlue};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PixelAt(i * 4 + 1, 1), expected[i]) << "quad " << i << ": " << Hex(PixelAt(i * 4 + 1, 1));
    EXPECT_EQ(PixelAt(1, 5), kRed) << "drawn before the move";

    // The textures' surfaces read their own layer.
    Ref<IDirect3DSurface9> surface;
    ASSERT_EQ(green->GetSurfaceLevel(0, surface.Out()), D3D_OK);
    EXPECT_EQ(Read(surface.Get()), std::vector<std::uint32_t>(kSide * kSide, kGreen));
}

TEST_F(TextureArraysTest, LayersKeepTheirPixelsThroughLocksMovesAndReleases)
{
    // A texture locked when it moves keeps its lock, whose unlock reaches the layer.
    Ref<IDirect3DTexture9> first(Solid(kRed));
    Ref<IDirect3DTexture9> second(Solid(kGreen));
    DrawAt(first.Get(), 0, 0);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(first->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD), D3D_OK);
    const std::vector<std::uint32_t> blue(kSide * kSide, kBlue);
    std::memcpy(locked.pBits, blue.data(), blue.size() * 4);
    EXPECT_TRUE(DrawAt(second.Get(), 4, 0));
    ASSERT_EQ(first->UnlockRect(0), D3D_OK);
    EXPECT_EQ(Locked(first.Get()), blue);
    EXPECT_EQ(Locked(second.Get()), std::vector<std::uint32_t>(kSide * kSide, kGreen));

    // A released layer is taken by the next texture; the others keep theirs.
    first.Reset();
    Ref<IDirect3DTexture9> third(Solid(kWhite));
    ClearTo(kBlack);
    EXPECT_TRUE(DrawAt(third.Get(), 0, 0));
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 1u);
    EXPECT_EQ(PixelAt(1, 1), kWhite);
    EXPECT_EQ(Locked(second.Get()), std::vector<std::uint32_t>(kSide * kSide, kGreen));
    EXPECT_EQ(Locked(third.Get()), std::vector<std::uint32_t>(kSide * kSide, kWhite));

    // The array goes with its last texture.
    second.Reset();
    third.Reset();
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 0u);
}

TEST_F(TextureArraysTest, ArraysGrowAndShrinkWithTheirTexturesWhoseLayersMoveWithTheirPixels)
{
    // Eleven textures take turns: their array doubles from its first layers to 16, each
    // texture's pixels moving with it.
    constexpr UINT kCount = 11;
    std::vector<std::unique_ptr<Ref<IDirect3DTexture9>>> textures;
    std::vector<std::uint32_t> colours;
    for (UINT i = 0; i < kCount; ++i)
    {
        colours.push_back(0xFF000000u | (i * 0x151515u + 0x10));
        textures.push_back(std::make_unique<Ref<IDirect3DTexture9>>(Solid(colours.back())));
        DrawAt(textures.back()->Get(), 0, 0);
    }
    Ref<IDirect3DSurface9> surface;
    ASSERT_EQ(textures[10]->Get()->GetSurfaceLevel(0, surface.Out()), D3D_OK);
    const auto expectOwnPixels = [&](UINT from, std::size_t layers)
    {
        EXPECT_EQ(TextureArrayCount(mDevice.Get()), 1u);
        EXPECT_EQ(TextureArrayLayers(mDevice.Get()), layers);
        for (UINT i = from; i < kCount; ++i)
        {
            ClearTo(kBlack);
            EXPECT_TRUE(DrawAt(textures[i]->Get(), 0, 0));
            EXPECT_EQ(PixelAt(1, 1), colours[i]) << "texture " << i;
            EXPECT_EQ(Locked(textures[i]->Get()), std::vector<std::uint32_t>(kSide * kSide, colours[i])) << i;
        }
        EXPECT_EQ(Read(surface.Get()), std::vector<std::uint32_t>(kSide * kSide, colours[10])) << "a surface";
    };
    expectOwnPixels(0, 16);

    // As they go, it halves whenever a quarter of its layers or fewer are in use; textures in
    // layers it no longer has move to free ones, a texture locked meanwhile keeping its lock.
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(textures[10]->Get()->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD), D3D_OK);
    std::fill_n(static_cast<std::uint32_t*>(locked.pBits), kSide * kSide, kWhite);
    for (UINT i = 0; i < 7; ++i)
        textures[i].reset();
    ASSERT_EQ(textures[10]->Get()->UnlockRect(0), D3D_OK);
    colours[10] = kWhite;
    expectOwnPixels(7, 8);
    const struct
    {
        UINT released; ///< the texture released
        std::size_t layers;
    } steps[] = {{7, 8}, {8, 4}, {9, TextureArrays::kFirstLayers}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE("texture " + std::to_string(step.released) + " released");
        textures[step.released].reset();
        expectOwnPixels(step.released + 1, step.layers);
    }
}

TEST_F(TextureArraysTest, AFullArrayIsFollowedByAnother)
{
    const UINT layers = TextureArrays::LayersFor(kSide, kSide);
    std::vector<std::unique_ptr<Ref<IDirect3DTexture9>>> textures;
    ClearTo(kWhite);
    for (UINT i = 0; i <= layers; ++i)
    {
        textures.push_back(std::make_unique<Ref<IDirect3DTexture9>>(Solid(0xFF000000u | (i * 3 + 1))));
        DrawAt(textures.back()->Get(), static_cast<float>(i % 8 * 4), static_cast<float>(i / 8 % 8 * 4));
    }
    EXPECT_EQ(TextureArrayCount(mDevice.Get()), 2u);
    EXPECT_TRUE(DrawAt(textures.front()->Get(), 0, 0));
    EXPECT_TRUE(DrawAt(textures.back()->Get(), 4, 0));
    EXPECT_EQ(PixelAt(1, 1), 0xFF000001u);
    EXPECT_EQ(PixelAt(5, 1), 0xFF000000u | (layers * 3 + 1));
}

TEST_F(TextureArraysTest, OnlySmallOneLevelColourTexturesShare)
{
    struct Case
    {
        const char* name;
        UINT width, height, levels;
        DWORD usage;
        D3DFORMAT format;
        bool shares;
    };
    const Case cases[] = {
        {"small A8R8G8B8", 16, 8, 1, 0, D3DFMT_A8R8G8B8, true},
        {"dynamic", 16, 8, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, true},
        {"half an array's bytes", 256, 512, 1, 0, D3DFMT_A8R8G8B8, true},
        {"more than half", 512, 512, 1, 0, D3DFMT_A8R8G8B8, false},
        {"with levels", 16, 16, 2, 0, D3DFMT_A8R8G8B8, false},
        {"compressed", 16, 16, 1, 0, D3DFMT_DXT1, false},
        {"render target", 16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextureArrays::Shares(c.width, c.height, c.levels, c.usage, c.format), c.shares);
        const D3DPOOL pool = c.usage == 0 ? D3DPOOL_MANAGED : D3DPOOL_DEFAULT;
        Ref<IDirect3DTexture9> a, b;
        ASSERT_EQ(mDevice->CreateTexture(c.width, c.height, c.levels, c.usage, c.format, pool, a.Out(), nullptr),
                  D3D_OK);
        ASSERT_EQ(mDevice->CreateTexture(c.width, c.height, c.levels, c.usage, c.format, pool, b.Out(), nullptr),
                  D3D_OK);
        EXPECT_EQ(a->SharesArraysWith(*b.Get()), c.shares);
    }
}

} // namespace
} // namespace test
