#include "Tests/Support/LayerFrameFixture.h"

#include "Core/Math/Color.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/PngFile.h"

#include <gtest/gtest.h>

namespace test
{

void LayerFrameFixture::SetUp()
{
    DiskFixture::SetUp();
    mScreen = std::make_unique<WindowRender>();
    ASSERT_EQ(mScreen->Start(kWidth, kHeight), OB_OK);
    ASSERT_EQ(mAssets.Load(mFolder, mScreen->GetRender()), OB_OK);
}

void LayerFrameFixture::TearDown()
{
    mRoot.DeleteChildren(true);
    mAssets.Release();
    mScreen.reset();
    DiskFixture::TearDown();
}

OBResultEnum LayerFrameFixture::DrawFrame()
{
    return DrawFrame([this](render::Graphics* graphics) { return mRoot.Draw(graphics); });
}

OBResultEnum LayerFrameFixture::DrawFrame(const std::function<OBResultEnum(render::Graphics*)>& draw)
{
    OBResultEnum drawn = OB_OK;
    const OBResultEnum framed = mScreen->Frame(
        [&](render::Graphics& graphics)
        {
            graphics.Clear(render::CLEAR_TARGET, math::Color(0.25f, 0.25f, 0.25f, 1.0f), 1.0f, 0);
            drawn = draw(&graphics);
        });
    mFrame = mScreen->ReadBackBuffer();
    return framed != OB_OK ? framed : drawn;
}

void LayerFrameFixture::ExpectPixel(unsigned x, unsigned y, std::uint32_t colour, int tolerance, const char* what) const
{
    const std::uint32_t pixel = mFrame.At(x, y);
    EXPECT_TRUE(ColorNear(pixel, colour, tolerance))
        << what << " at " << x << ", " << y << ": " << Hex(pixel) << ", not " << Hex(colour);
}

void LayerFrameFixture::SaveFrame(const std::filesystem::path& folder, const char* name) const
{
    EXPECT_TRUE(WritePng(folder / name, mFrame.width, mFrame.height, mFrame.values));
}

resource::ResourcePtr LayerFrameFixture::FontHandle()
{
    return resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/shapes");
}

} // namespace test
