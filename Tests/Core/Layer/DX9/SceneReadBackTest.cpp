#include "Core/Animation/AnimData.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LayerFrameFixture.h"
#include "Tests/Support/SceneFixtures.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{

using scenewriter::Constant;
using scenewriter::SceneDesc;
using scenewriter::SceneObjectDesc;
using Channel = SceneObjectDesc::Channel;

constexpr std::uint32_t kBackground = test::LayerFrameFixture::kBackground;
constexpr std::uint32_t kRed = 0xFFFF0000;

/// Where the scene puts its 8 × 8 pictures (the mesh "square"), drawn 1:1.
constexpr unsigned kPlainX = 2, kRowY = 2;
constexpr unsigned kTintedX = 12;
constexpr unsigned kParentX = 20, kChildX = 2; // the child's picture lands at 22
constexpr unsigned kFadedX = 32;
constexpr unsigned kUnderX = 44, kOverX = 48; // over lies nearer, though listed first
constexpr unsigned kHiddenY = 13;             // in front of the camera at x 2, dissolved at x 12

/// An object showing the picture at (x, y) and depth z.
SceneObjectDesc Picture(const std::string& name, float x, float y, float z = -1.0f)
{
    SceneObjectDesc object = test::MeshObject(name, "square");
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

/// A scene of mesh objects drawn by a scene layer through the whole path (LayerFrameFixture):
/// pixels at known points are compared with what each object must produce, and the frame is
/// left under the build folder as scene_frame.png.
class SceneReadBackTest : public test::LayerFrameFixture
{
protected:
    void SetUp() override
    {
        LayerFrameFixture::SetUp();
        test::WriteMeshLibraryFile(mFolder, "scenes/shapes.lib", test::PictureLibrary());
        test::WriteSceneFile(mFolder, "scenes/frame.scn", FrameScene());
        mScene = resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/frame.scn");
        mScene.GetAs<animation::AnimData>()->SetRender(mScreen->GetRender());
        ASSERT_EQ(mScene->Load(), OB_OK);
    }

    void TearDown() override
    {
        // The scene's textures go while the render exists.
        mRoot.DeleteChildren(true);
        mScene.Reset();
        LayerFrameFixture::TearDown();
    }

    resource::ResourcePtr mScene;
};

TEST_F(SceneReadBackTest, MeshesOfASceneLandOnTheirPixelsInDepthOrder)
{
    auto* scene = new layer::SceneLWLayer();
    mRoot.AddChild(scene);
    ASSERT_EQ(scene->SetAnimData(mScene), OB_OK);
    ASSERT_EQ(DrawFrame(), OB_OK);
    SaveFrame(test::OutputFolder(), "scene_frame.png");

    const auto over = [](std::uint32_t texel) { return (texel >> 24) == 0 ? kBackground : texel; };
    for (unsigned py = 0; py < test::kPictureSide; ++py)
    {
        for (unsigned px = 0; px < test::kPictureSide; ++px)
        {
            const std::uint32_t texel = test::PicturePixel(px, py);
            const unsigned y = kRowY + py;
            ExpectPixel(kPlainX + px, y, over(texel), 0, "plain");
            ExpectPixel(kTintedX + px, y, over(Tinted(texel)), 0, "tinted");
            ExpectPixel(kParentX + kChildX + px, y, over(texel), 0, "child of a moved parent");
            ExpectPixel(kFadedX + px, y, Faded(texel), 2, "faded by half");
            ExpectPixel(kPlainX + px, kHiddenY + py, kBackground, 0, "in front of the camera");
            ExpectPixel(kTintedX + px, kHiddenY + py, kBackground, 0, "dissolved");
        }
    }
    // Where "over" (nearer) covers "under", over's red top-left quadrant shows, not under's green.
    ExpectPixel(kOverX + 1, kRowY + 1, kRed, 0, "nearer over farther");
}

} // namespace
