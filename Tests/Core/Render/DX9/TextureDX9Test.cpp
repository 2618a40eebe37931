#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Render/ImageData.h"
#include "Core/Render/ImageLoader.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"
#include "Platform/D3D9/S3tc.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/DeviceDX9Fixture.h"
#include "Tests/Support/ImageFixtures.h"

#include <algorithm>
#include <cstdlib>

namespace test
{
namespace
{

bool Near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

/// A texture filled from a stream through the image loader.
struct FilledTexture
{
    FilledTexture(render::Render* render, d3d9::IDirect3DDevice9* device, const std::string& bytes,
                  const std::wstring& extension, const base::ImageInfo* info = nullptr)
        : stream(bytes.data(), static_cast<unsigned>(bytes.size())), texture(render, device)
    {
        data = render::ImageLoader::Instance()->CreateImageData(&stream, extension, info);
        result = data ? texture.InitFromImageData(data.get()) : OB_FAIL;
    }
    base::MemoryStream stream;
    std::unique_ptr<render::ImageData> data;
    render::TextureDX9 texture;
    OBResultEnum result = OB_FAIL;
};

/// The bytes of the levels after level 0 of a DDS fixture, level by level.
std::vector<std::string> LowerLevels(const std::string& file, unsigned blockBytes)
{
    std::vector<std::string> levels;
    std::size_t offset = 128;
    for (unsigned side = 8; side >= 1; side /= 2)
    {
        const std::size_t bytes = blockBytes == 0 ? side * side * 4 : ((side + 3) / 4) * ((side + 3) / 4) * blockBytes;
        if (side != 8)
            levels.push_back(file.substr(offset, bytes));
        offset += bytes;
    }
    return levels;
}

/// The pixels the device should show for a level's stored bytes.
std::vector<std::uint32_t> Expected(const std::string& level, unsigned side, d3d9::D3DFORMAT format)
{
    std::vector<std::uint32_t> pixels(side * side);
    if (format == d3d9::D3DFMT_A8R8G8B8)
        std::memcpy(pixels.data(), level.data(), pixels.size() * 4);
    else
        d3d9::DecodeS3tc(format, reinterpret_cast<const std::uint8_t*>(level.data()), side, side, pixels.data());
    return pixels;
}

TEST_F(DeviceDX9Test, TexturesFromEveryDecoderHoldTheirPictures)
{
    std::string rawPixels;
    for (unsigned i = 0; i < 64; ++i)
        rawPixels += U32(PicturePixel(i % 8, i / 8));
    const base::ImageInfo rawLayer(L"picture", base::Rect(0, 0, 8, 8), 255, 0, true, true, 1.0f);
    struct Case
    {
        const char* file; // null: the raw layer
        const wchar_t* extension;
        bool opaque;
        int tolerance;
        d3d9::D3DFORMAT format;
        unsigned blockBytes;
    };
    const Case cases[] = {{"picture.png", L".png", false, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture.gif", L".gif", false, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture.tga", L".tga", false, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture.bmp", L".bmp", true, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture.jpg", L".jpg", true, 12, d3d9::D3DFMT_A8R8G8B8, 0},
                          {nullptr, L"", false, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture_argb.dds", L".dds", false, 0, d3d9::D3DFMT_A8R8G8B8, 0},
                          {"picture_dxt1.dds", L".dds", true, 1, d3d9::D3DFMT_DXT1, 8},
                          {"picture_dxt3.dds", L".dds", false, 1, d3d9::D3DFMT_DXT3, 16},
                          {"picture_dxt5.dds", L".dds", false, 1, d3d9::D3DFMT_DXT5, 16}};
    for (const bool software : {false, true})
    {
        CreateDevice(software);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(::testing::Message()
                         << (c.file != nullptr ? c.file : "raw layer") << (software ? ", DXT decoded on the CPU" : ""));
            const std::string file = c.file != nullptr ? ReadImageFixture(c.file) : rawPixels;
            FilledTexture filled(&mRender, mDevice, file, c.extension, c.file != nullptr ? nullptr : &rawLayer);
            ASSERT_EQ(filled.result, OB_OK);
            EXPECT_EQ(filled.texture.GetWidth(), 8u);
            const std::vector<std::uint32_t> top = ReadLevel(filled.texture.GetDeviceTexture(), 0);
            ASSERT_EQ(top.size(), 64u);
            for (unsigned i = 0; i < 64; ++i)
            {
                const std::uint32_t expected = PicturePixel(i % 8, i / 8, c.opaque);
                EXPECT_TRUE(Near(top[i], expected, c.tolerance)) << "pixel " << i << ": " << std::hex << top[i];
            }
            EXPECT_TRUE(filled.texture.GetMaskValue(0, 0));
            EXPECT_EQ(filled.texture.GetMaskValue(7, 7), c.opaque);
            if (filled.data->GetLevelCount() == 1)
                continue;
            // Every level of the chain holds what the file stores for it.
            const std::vector<std::string> lower = LowerLevels(file, c.blockBytes);
            ASSERT_EQ(filled.data->GetLevelCount(), 4);
            for (unsigned level = 1; level < 4; ++level)
            {
                SCOPED_TRACE(::testing::Message() << "level " << level);
                const std::vector<std::uint32_t> pixels = ReadLevel(filled.texture.GetDeviceTexture(), level);
                const std::vector<std::uint32_t> expected = Expected(lower[level - 1], 8u >> level, c.format);
                ASSERT_EQ(pixels.size(), expected.size());
                for (std::size_t i = 0; i < pixels.size(); ++i)
                    EXPECT_TRUE(Near(pixels[i], expected[i], 1)) << "pixel " << i << ": " << std::hex << pixels[i];
            }
        }
    }
}

TEST_F(DeviceDX9Test, MaskBitsArePixelsRowByRow)
{
    // 3 × 2 pixels, only (2, 1), bit 5, opaque.
    std::string pixels;
    for (unsigned i = 0; i < 6; ++i)
        pixels += U32(i == 5 ? 0xFF000000u : 0x00FFFFFFu);
    const base::ImageInfo layer(L"dot", base::Rect(0, 0, 3, 2), 255, 0, true, true, 1.0f);
    FilledTexture filled(&mRender, mDevice, pixels, L"", &layer);
    ASSERT_EQ(filled.result, OB_OK);
    for (int y = -1; y <= 2; ++y)
    {
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(filled.texture.GetMaskValue(x, y), x == 2 && y == 1) << x << ", " << y;
    }
}

TEST_F(DeviceDX9Test, TextureThatCannotBeFilledHoldsNothing)
{
    FilledTexture filled(&mRender, mDevice, ReadImageFixture("picture_argb.dds"), L".dds");
    ASSERT_EQ(filled.result, OB_OK);
    // The file shrinks after its header was read: level 0 still fits, level 1 does not.
    filled.stream.Resize(128 + 256 + 10, true);
    EXPECT_EQ(filled.texture.InitFromImageData(filled.data.get()), OB_FAIL);
    EXPECT_EQ(filled.texture.GetDeviceTexture(), nullptr);
    EXPECT_FALSE(filled.texture.GetMaskValue(0, 0));
    EXPECT_EQ(filled.texture.InitFromImageData(nullptr), OB_FAIL);
}

TEST_F(DeviceDX9Test, RenderTargetsComeBackAfterALossManagedTexturesStay)
{
    render::TextureDX9 target(&mRender, mDevice);
    ASSERT_EQ(target.InitRenderTarget(16, 8), OB_OK);
    ASSERT_NE(target.GetSurface(), nullptr);
    EXPECT_TRUE(target.GetSurface()->IsRenderTarget());
    EXPECT_EQ(target.GetSurface(), target.GetSurface()) << "kept";
    EXPECT_FALSE(target.GetMaskValue(0, 0));
    unsigned count = 0;
    int pitch = 0;
    void* pixels = nullptr;
    EXPECT_EQ(target.Lock(count, pitch, pixels), OB_FAIL) << "not dynamic";

    FilledTexture picture(&mRender, mDevice, ReadImageFixture("picture.png"), L".png");
    ASSERT_EQ(picture.result, OB_OK);
    d3d9::IDirect3DTexture9* managed = picture.texture.GetDeviceTexture();
    EXPECT_EQ(picture.texture.Lock(count, pitch, pixels), OB_FAIL) << "not dynamic";
    EXPECT_EQ(picture.texture.Unlock(), OB_FAIL);

    ASSERT_TRUE(LoseAndReset(
        [&]
        {
            EXPECT_EQ(target.OnLostDevice(), OB_OK);
            EXPECT_EQ(picture.texture.OnLostDevice(), OB_OK);
            EXPECT_EQ(target.GetDeviceTexture(), nullptr);
        }));
    EXPECT_EQ(target.OnResetDevice(), OB_OK);
    EXPECT_EQ(picture.texture.OnResetDevice(), OB_OK);
    ASSERT_NE(target.GetSurface(), nullptr);
    EXPECT_EQ(target.GetSurface()->Width(), 16u);
    EXPECT_EQ(target.GetSurface()->Height(), 8u);
    EXPECT_EQ(picture.texture.GetDeviceTexture(), managed) << "never released";
    EXPECT_EQ(ReadLevel(managed, 0)[0], PicturePixel(0, 0));
}

TEST_F(DeviceDX9Test, DynamicTexturesLockWithDiscard)
{
    render::TextureDX9 texture(&mRender, mDevice);
    ASSERT_EQ(texture.InitDynamic(4, 2), OB_OK);
    EXPECT_TRUE(texture.IsDynamic());
    for (const std::uint32_t colour : {0xFF102030u, 0x80FFEEDDu})
    {
        unsigned count = 0;
        int pitch = 0;
        void* pixels = nullptr;
        ASSERT_EQ(texture.Lock(count, pitch, pixels), OB_OK);
        EXPECT_EQ(pitch, 16);
        EXPECT_EQ(count, 8u);
        std::fill_n(static_cast<std::uint32_t*>(pixels), count, colour);
        ASSERT_EQ(texture.Unlock(), OB_OK);
        EXPECT_EQ(ReadLevel(texture.GetDeviceTexture(), 0), std::vector<std::uint32_t>(8, colour));
    }
    ASSERT_TRUE(LoseAndReset([&] { texture.OnLostDevice(); }));
    ASSERT_EQ(texture.OnResetDevice(), OB_OK);
    EXPECT_EQ(texture.GetWidth(), 4u);
    EXPECT_NE(texture.GetDeviceTexture(), nullptr);
}

} // namespace
} // namespace test
