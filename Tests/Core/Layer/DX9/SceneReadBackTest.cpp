#include "Core/Animation/AnimData.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Color.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/SceneFixtures.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

using scenewriter::Constant;
using scenewriter::SceneDesc;
using scenewriter::SceneObjectDesc;
using Channel = SceneObjectDesc::Channel;

constexpr unsigned kWidth = 64;
constexpr unsigned kHeight = 24;
constexpr std::uint32_t kBackground = 0xFF3F3F3F; // (0.25, 0.25, 0.25)
constexpr std::uint32_t kRed = 0xFFFF0000;

/// Where the scene puts its 8 × 8 pictures (the mesh "square"), drawn 1:1.
constexpr int kPlainX = 2, kRowY = 2;
constexpr int kTintedX = 12;
constexpr int kParentX = 20, kChildX = 2; // the child's picture lands at 22
constexpr int kFadedX = 32;
constexpr int kUnderX = 44, kOverX = 48; // over lies nearer, though listed first
constexpr int kHiddenY = 13;             // in front of the camera at x 2, dissolved at x 12

/// An object showing the picture at (x, y) and depth z.
SceneObjectDesc Picture(const std::string& name, float x, float y, float z = -1.0f)
{
    SceneObjectDesc object(name);
    object.library = "shapes";
    object.mesh = "square";
    object.channels[Channel::POSITION_X] = Constant(x);
    object.channels[Channel::POSITION_Y] = Constant(y);
    object.channels[Channel::POSITION_Z] = Constant(z);
    return object;
}

/// The scene of the frame (see the constants).
SceneDesc FrameScene()
{
    SceneDesc scene;
    SceneObjectDesc tinted = Picture("tinted", kTintedX, kRowY);
    tinted.colour = 1;
    tinted.colourChannels = {Constant(0), Constant(0), Constant(1), Constant(0.75f)};
    SceneObjectDesc parent("parent");
    parent.channels[Channel::POSITION_X] = Constant(kParentX);
    SceneObjectDesc child = Picture("child", kChildX, kRowY);
    child.parent = 4;
    SceneObjectDesc faded = Picture("faded", kFadedX, kRowY);
    faded.channels[Channel::DISSOLVE] = Constant(0.5f);
    SceneObjectDesc dissolved = Picture("dissolved", kTintedX, kHiddenY);
    dissolved.channels[Channel::DISSOLVE] = Constant(1);
    scene.objects = {Picture("over", kOverX, kRowY, -1),
                     Picture("plain", kPlainX, kRowY),
                     tinted,
                     parent,
                     child,
                     faded,
                     Picture("under", kUnderX, kRowY, -2),
                     Picture("in front", kPlainX, kHiddenY, 0.5f),
                     dissolved};
    return scene;
}

/// The picture's texel drawn with the tint shader in blue at tint 0.75: texel × 64/255 + blue ×
/// 191/255, with the texel's alpha.
std::uint32_t Tinted(std::uint32_t texel)
{
    const auto channel = [texel](int shift) { return ((texel >> shift) & 0xFF) == 0xFF ? 64u : 0u; };
    return (texel & 0xFF000000u) | channel(16) << 16 | channel(8) << 8 | std::min(channel(0) + 191u, 255u);
}

/// texel over the background at half its alpha.
std::uint32_t Faded(std::uint32_t texel)
{
    if ((texel >> 24) == 0)
        return kBackground;
    std::uint32_t colour = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const unsigned mixed = (((texel >> shift) & 0xFF) + ((kBackground >> shift) & 0xFF)) / 2;
        colour |= mixed << shift;
    }
    return colour;
}

/// A scene of mesh objects drawn by a scene layer through a RenderDX9 in a window of the Win32
/// stand-in: pixels at known points are compared with what each object must produce, and the
/// frame is written to a PNG under the build folder.
class SceneReadBackTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        mScreen = std::make_unique<test::WindowRender>();
        ASSERT_EQ(mScreen->Start(kWidth, kHeight), OB_OK);
        test::WriteMeshLibraryFile(mFolder, "scenes/shapes.lib", test::PictureLibrary());
        test::WriteSceneFile(mFolder, "scenes/frame.scn", FrameScene());
        mScene = resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/frame.scn");
        mScene.GetAs<animation::AnimData>()->SetRender(mScreen->GetRender());
        ASSERT_EQ(mScene->Load(), OB_OK);
    }

    void TearDown() override
    {
        mLayer.DeleteChildren(true);
        mLayer.SetAnimData(resource::ResourcePtr());
        mScene.Reset();
        mScreen.reset();
        DiskFixture::TearDown();
    }

    std::unique_ptr<test::WindowRender> mScreen;
    resource::ResourcePtr mScene;
    layer::SceneLWLayer mLayer;
};

TEST_F(SceneReadBackTest, MeshesOfASceneLandOnTheirPixelsInDepthOrder)
{
    ASSERT_EQ(mLayer.SetAnimData(mScene), OB_OK);
    const math::Color background(0.25f, 0.25f, 0.25f, 1.0f);
    ASSERT_EQ(mScreen->Frame(
                  [&](render::Graphics& graphics)
                  {
                      graphics.Clear(render::CLEAR_TARGET, background, 1.0f, 0);
                      EXPECT_EQ(mLayer.Draw(&graphics), OB_OK);
                  }),
              OB_OK);
    const test::SurfacePixels frame = mScreen->ReadBackBuffer();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    EXPECT_TRUE(test::WritePng(OB_SCENE_FRAME_PNG, frame.width, frame.height, frame.values));

    const auto expect = [&frame](int x, int y, std::uint32_t colour, int tolerance, const char* what)
    {
        const std::uint32_t pixel = frame.At(static_cast<unsigned>(x), static_cast<unsigned>(y));
        EXPECT_TRUE(test::ColorNear(pixel, colour, tolerance))
            << what << " at " << x << ", " << y << ": " << test::Hex(pixel) << ", not " << test::Hex(colour);
    };
    const auto over = [](std::uint32_t texel) { return (texel >> 24) == 0 ? kBackground : texel; };
    for (unsigned py = 0; py < test::kPictureSide; ++py)
    {
        for (unsigned px = 0; px < test::kPictureSide; ++px)
        {
            const std::uint32_t texel = test::PicturePixel(px, py);
            const int x = static_cast<int>(px);
            const int y = kRowY + static_cast<int>(py);
            expect(kPlainX + x, y, over(texel), 0, "plain");
            expect(kTintedX + x, y, over(Tinted(texel)), 0, "tinted");
            expect(kParentX + kChildX + x, y, over(texel), 0, "child of a moved parent");
            expect(kFadedX + x, y, Faded(texel), 2, "faded by half");
            expect(kPlainX + x, kHiddenY + static_cast<int>(py), kBackground, 0, "in front of the camera");
            expect(kTintedX + x, kHiddenY + static_cast<int>(py), kBackground, 0, "dissolved");
        }
    }
    // Where "over" (nearer) covers "under", over's red top-left quadrant shows, not under's green.
    expect(kOverX + 1, kRowY + 1, kRed, 0, "nearer over farther");
}

} // namespace
