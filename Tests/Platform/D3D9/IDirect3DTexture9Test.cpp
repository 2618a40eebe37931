#include "Tests/Platform/D3D9/S3tcBlocks.h"
#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/TestHooks.h"

#include <cstring>

using namespace d3d9;

namespace test
{
namespace
{

TEST_F(DeviceTest, DxtTexturesDrawTheirDecodedColours)
{
    for (const bool software : {false, true})
    {
        SCOPED_TRACE(software ? "decoded on the CPU" : "handed to OpenGL compressed");
        ForceSoftwareS3tc(software);
        CreateDevice(true);
        ASSERT_EQ(mDevice->UsesCompressedS3tc(), !software);
        Ref<IDirect3DTexture9> target; // keeps alpha
        Ref<IDirect3DSurface9> surface;
        UseRenderTarget(4, target, surface);
        for (const S3tcCase& c : kS3tcCases)
        {
            SCOPED_TRACE(c.name);
            Ref<IDirect3DTexture9> texture(MakeTexture(4, 4, c.format, c.block.data()));
            UseProgram(BuiltinProgram::TexturedMultiply, 4, 4, texture.Get());
            DrawImageQuad(0, 0, 4, 4, 0xFFFFFFFF);
            const std::vector<std::uint32_t> pixels = Read(surface.Get());
            for (int i = 0; i < 16; ++i)
                EXPECT_TRUE(ColorNear(pixels[i], c.pixels[i], 1)) << "pixel " << i << ": " << Hex(pixels[i]);
        }
    }
}

TEST_F(DeviceTest, LockedLevelsReadBackWhatWasWritten)
{
    struct Case
    {
        D3DFORMAT format;
        UINT width, height;
        INT pitch;
        UINT bytes;
        bool software;
    };
    const Case cases[] = {{D3DFMT_A8R8G8B8, 3, 2, 12, 24, false},
                          {D3DFMT_DXT1, 8, 8, 16, 32, false},
                          {D3DFMT_DXT5, 6, 4, 32, 32, false},
                          {D3DFMT_DXT1, 8, 8, 16, 32, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << (c.software ? " decoded" : ""));
        ForceSoftwareS3tc(c.software);
        CreateDevice(true);
        std::vector<std::uint8_t> written(c.bytes);
        for (std::size_t i = 0; i < written.size(); ++i)
            written[i] = static_cast<std::uint8_t>(i * 7 + 1);
        Ref<IDirect3DTexture9> texture(MakeTexture(c.width, c.height, c.format, written.data()));
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        EXPECT_EQ(locked.Pitch, c.pitch);
        EXPECT_EQ(std::memcmp(locked.pBits, written.data(), c.bytes), 0);
        EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    }
}

TEST_F(DeviceTest, TexturesRefuseLocksTheyCannotTake)
{
    Ref<IDirect3DTexture9> target, managed;
    ASSERT_EQ(
        mDevice->CreateTexture(4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, target.Out(), nullptr),
        D3D_OK);
    ASSERT_EQ(mDevice->CreateTexture(8, 8, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, managed.Out(), nullptr), D3D_OK);
    D3DLOCKED_RECT locked{};
    const RECT part{0, 0, 2, 2};
    EXPECT_EQ(target->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(managed->LockRect(0, &locked, &part, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(managed->LockRect(4, &locked, nullptr, 0), D3DERR_INVALIDCALL); // 8, 4, 2, 1: four levels
    EXPECT_EQ(managed->UnlockRect(3), D3DERR_INVALIDCALL);
    EXPECT_EQ(managed->LockRect(3, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(managed->LockRect(3, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(managed->UnlockRect(3), D3D_OK);

    Ref<IDirect3DTexture9> dynamic;
    ASSERT_EQ(
        mDevice->CreateTexture(4, 4, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, dynamic.Out(), nullptr),
        D3D_OK);
    EXPECT_EQ(dynamic->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD), D3D_OK);
    EXPECT_EQ(locked.Pitch, 16);
    EXPECT_EQ(dynamic->UnlockRect(0), D3D_OK);
}

TEST_F(DeviceTest, TextureCreationRefusesWhatTheDeviceHasNoTextureFor)
{
    struct Case
    {
        const char* name;
        UINT width, height, levels;
        DWORD usage;
        D3DFORMAT format;
        D3DPOOL pool;
    };
    const Case cases[] = {
        {"empty", 0, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED},
        {"too large", 1u << 20, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED},
        {"depth format", 4, 4, 1, 0, D3DFMT_D24S8, D3DPOOL_MANAGED},
        {"too many levels", 4, 4, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED},
        {"managed render target", 4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED},
        {"compressed render target", 4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_DXT1, D3DPOOL_DEFAULT},
        {"managed dynamic", 4, 4, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED},
    };
    for (const Case& c : cases)
    {
        Ref<IDirect3DTexture9> texture;
        EXPECT_EQ(
            mDevice->CreateTexture(c.width, c.height, c.levels, c.usage, c.format, c.pool, texture.Out(), nullptr),
            D3DERR_INVALIDCALL)
            << c.name;
        EXPECT_EQ(texture.Get(), nullptr) << c.name;
    }
}

} // namespace
} // namespace test
