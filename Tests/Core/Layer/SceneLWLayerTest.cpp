#include "Core/Layer/SceneLWLayer.h"
#include "Core/Animation/AnimData.h"
#include "Core/Layer/MeshLWLayer.h"
#include "Core/Render/Graphics.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/SceneFixtures.h"
#include "Tests/Support/ThreadClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using layer::Layer;
using layer::MeshLWLayer;
using layer::SceneLWLayer;
using scenewriter::Constant;
using scenewriter::Linear;
using scenewriter::SceneDesc;
using scenewriter::SceneObjectDesc;
using Channel = SceneObjectDesc::Channel;

/// A scene of 2 s whose channels move linearly from 0 to 2 s and hold after:
/// 0 "root" (no mesh): x 0 → 100, y 10, bank 0 → 1, scale x 1 → 3;
/// 1 "child" under "root", showing "square" at z -1: dissolve 0 → 1; colour red 0.2, green
///   0 → 1, blue 1.4, tint 0 → 2;
/// 2 "own" ("screen_res"), with its own alpha;
/// 3 "late child" under object 4 (listed after it), showing "wide", additive;
/// 4 "late parent" at x 7, heading 0.5, pitch 0.25;
/// 5 "stray", whose parent lies outside the scene.
SceneDesc Animated()
{
    SceneDesc scene;
    scene.end = 2.0f;
    SceneObjectDesc root("root");
    root.channels[Channel::POSITION_X] = Linear({{0, 0}, {2, 100}});
    root.channels[Channel::POSITION_Y] = Constant(10);
    root.channels[Channel::BANK] = Linear({{0, 0}, {2, 1}});
    root.channels[Channel::SCALE_X] = Linear({{0, 1}, {2, 3}});
    SceneObjectDesc child = test::MeshObject("child", "square");
    child.parent = 1;
    child.channels[Channel::POSITION_Z] = Constant(-1);
    child.channels[Channel::DISSOLVE] = Linear({{0, 0}, {2, 1}});
    child.colour = 1;
    child.colourChannels = {Constant(0.2f), Linear({{0, 0}, {2, 1}}), Constant(1.4f), Linear({{0, 0}, {2, 2}})};
    SceneObjectDesc own = test::MeshObject("own", "square");
    own.library = "screen_res";
    own.ownAlpha = 1;
    SceneObjectDesc lateChild = test::MeshObject("late child", "wide");
    lateChild.parent = 5;
    lateChild.additive = 1;
    SceneObjectDesc lateParent("late parent");
    lateParent.channels[Channel::POSITION_X] = Constant(7);
    lateParent.channels[Channel::HEADING] = Constant(0.5f);
    lateParent.channels[Channel::PITCH] = Constant(0.25f);
    SceneObjectDesc stray("stray");
    stray.parent = 99;
    scene.objects = {root, child, own, lateChild, lateParent, stray};
    return scene;
}

class SceneLWLayerTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        ASSERT_EQ(mRender.Start(800, 600), OB_OK);
    }

    void TearDown() override
    {
        // The owner's part: the object layers go first, then the scene layer with its handle.
        mLayer->DeleteChildren(true);
        mLayerHolder.reset();
        mScene.Reset();
        DiskFixture::TearDown();
    }

    /// Writes scene (and the picture library) and loads it into mScene.
    void LoadScene(const SceneDesc& scene)
    {
        WriteScene(scene);
        LoadWrittenScene();
    }

    /// Writes scene and the picture library.
    void WriteScene(const SceneDesc& scene) const
    {
        test::WriteMeshLibraryFile(mFolder, "scenes/shapes.lib", test::PictureLibrary());
        test::WriteSceneFile(mFolder, "scenes/show.scn", scene);
    }

    /// Loads the scene written by WriteScene into mScene.
    void LoadWrittenScene()
    {
        mScene = resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/show.scn");
        mScene.GetAs<animation::AnimData>()->SetRender(&mRender);
        ASSERT_EQ(mScene->Load(), OB_OK);
    }

    /// The layer of object index.
    Layer* Object(std::size_t index) const { return mLayer->GetObjectLayers().at(index); }

    test::RecordingRender mRender;
    resource::ResourcePtr mScene;
    std::unique_ptr<SceneLWLayer> mLayerHolder = std::make_unique<SceneLWLayer>();
    SceneLWLayer* mLayer = mLayerHolder.get();
};

TEST_F(SceneLWLayerTest, ObjectLayersAreMadeAndParentedAsTheSceneSays)
{
    LoadScene(Animated());
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    ASSERT_EQ(mLayer->GetObjectLayers().size(), 6u);
    EXPECT_EQ(mLayer->GetChildren(), (Layer::Children{Object(0), Object(2), Object(4), Object(5)}));
    EXPECT_EQ(Object(1)->GetParent(), Object(0));
    EXPECT_EQ(Object(3)->GetParent(), Object(4));

    const auto* child = dynamic_cast<MeshLWLayer*>(Object(1));
    const auto* lateChild = dynamic_cast<MeshLWLayer*>(Object(3));
    ASSERT_TRUE(child != nullptr && lateChild != nullptr);
    EXPECT_TRUE(child->IsTinted());
    EXPECT_FALSE(child->IsAdditive());
    EXPECT_FALSE(lateChild->IsTinted());
    EXPECT_TRUE(lateChild->IsAdditive());
    EXPECT_EQ(dynamic_cast<MeshLWLayer*>(Object(2)), nullptr); // "screen_res" shows nothing
    EXPECT_FALSE(Object(2)->GetInheritAlpha());
    EXPECT_TRUE(Object(1)->GetInheritAlpha());
    EXPECT_EQ(mLayer->GetStartTime(), 0.0f);
    EXPECT_EQ(mLayer->GetEndTime(), 2.0f);
}

TEST_F(SceneLWLayerTest, TheEnvelopesDriveTheLayersAtGivenTimes)
{
    LoadScene(Animated());
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    struct Case
    {
        float time;
        float rootX, bank, scaleX;
        float childAlpha, green, tint;
    };
    const Case cases[] = {
        {0.0f, 0, 0, 1, 1, 0, 0},   {1.0f, 50, 0.5f, 2, 0.5f, 0.5f, 1}, {0.5f, 25, 0.25f, 1.5f, 0.75f, 0.25f, 0.5f},
        {2.0f, 100, 1, 3, 0, 1, 1}, {3.0f, 100, 1, 3, 0, 1, 1},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(mLayer->SetTime(c.time), OB_OK);
        const Layer& root = *Object(0);
        const Layer& child = *Object(1);
        EXPECT_EQ(root.GetPosition(), math::Vector3(c.rootX, 10, 0)) << c.time;
        EXPECT_EQ(root.GetRotation(), math::Vector3(0, 0, c.bank)) << c.time;
        EXPECT_EQ(root.GetScale(), math::Vector3(c.scaleX, 1, 1)) << c.time;
        EXPECT_FLOAT_EQ(child.GetAlpha(), c.childAlpha) << c.time;
        EXPECT_EQ(child.GetPosition(), math::Vector3(0, 0, -1)) << c.time;
        EXPECT_FLOAT_EQ(child.GetColor().r, 0.2f) << c.time;
        EXPECT_FLOAT_EQ(child.GetColor().g, c.green) << c.time;
        EXPECT_FLOAT_EQ(child.GetColor().b, 1.0f) << c.time; // 1.4 clamped
        EXPECT_FLOAT_EQ(child.GetColor().a, 1.0f) << c.time; // not a channel
        EXPECT_FLOAT_EQ(child.GetTintAmount(), c.tint) << c.time;
        // Heading turns about y, pitch about x.
        EXPECT_EQ(Object(4)->GetRotation(), math::Vector3(0.25f, 0.5f, 0)) << c.time;
        EXPECT_EQ(Object(4)->GetPosition(), math::Vector3(7, 0, 0)) << c.time;
    }
}

TEST_F(SceneLWLayerTest, TimeMovesOnlyWhilePlaying)
{
    LoadScene(Animated());
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    EXPECT_EQ(mLayer->Update(1.0f), OB_OK);
    EXPECT_EQ(mLayer->GetTime(), 0.0f);
    EXPECT_EQ(Object(0)->GetPosition().x, 0.0f);
    mLayer->SetPlaying(true);
    EXPECT_EQ(mLayer->Update(0.5f), OB_OK);
    EXPECT_EQ(mLayer->Update(0.5f), OB_OK);
    EXPECT_EQ(mLayer->GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(Object(0)->GetPosition().x, 50.0f);
    // The layer never stops or loops by itself.
    EXPECT_EQ(mLayer->Update(5.0f), OB_OK);
    EXPECT_EQ(mLayer->GetTime(), 6.0f);
    EXPECT_EQ(mLayer->SetTime(mLayer->GetEndTime()), OB_OK);
    EXPECT_FLOAT_EQ(Object(0)->GetPosition().x, 100.0f);
}

TEST_F(SceneLWLayerTest, ObjectsDrawInDepthOrderAndNotInFrontOfTheCameraOrWhenGone)
{
    // Object i sits at x = 100 (i + 1) at the depth given; "gone" is dissolved.
    struct Placed
    {
        const char* name;
        float z;
        float dissolve;
    };
    const Placed placed[] = {{"far", -3, 0},     {"near", -1, 0}, {"mid", -2, 0}, {"tie", -2, 0},
                             {"front", 0.5f, 0}, {"gone", -2, 1}, {"flat", 0, 0}};
    SceneDesc scene;
    for (std::size_t i = 0; i < std::size(placed); ++i)
    {
        SceneObjectDesc object = test::MeshObject(placed[i].name, "square");
        object.channels[Channel::POSITION_X] = Constant(100.0f * static_cast<float>(i + 1));
        object.channels[Channel::POSITION_Z] = Constant(placed[i].z);
        object.channels[Channel::DISSOLVE] = Constant(placed[i].dissolve);
        scene.objects.push_back(object);
    }
    LoadScene(scene);
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    mLayer->SetPosition(math::Vector3(5, 5, 0));
    mLayer->SetVisible(false); // plays no part in the scene's own walk

    const std::vector<std::string> hooks =
        test::RecordFrame(mRender, [&](render::Graphics& graphics) { EXPECT_EQ(mLayer->Draw(&graphics), OB_OK); });
    std::vector<std::string> order;
    const std::vector<render::SVertex2D> vertices = test::Recorded2DVertices(mRender, 0, 4 * 5);
    for (std::size_t quad = 0; quad < 5; ++quad)
    {
        const float x = vertices[quad * 4].x + 0.5f - 5.0f;
        order.push_back(placed[static_cast<std::size_t>(x / 100.0f) - 1].name);
        EXPECT_FLOAT_EQ(vertices[quad * 4].y, 4.5f);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"far", "mid", "tie", "near", "flat"}));
    std::size_t meshVertices = 0;
    for (const std::string& draw : test::RecordingRender::DrawsOnly(hooks))
        meshVertices += draw.rfind("DrawIndexed", 0) == 0 ? std::stoul(draw.substr(draw.rfind(' ') + 1)) : 0;
    EXPECT_EQ(meshVertices, 20u);
}

TEST_F(SceneLWLayerTest, AChainOfObjectsAtTheDepthLimitIsBuiltAndDrawn)
{
    // 257 objects, each 1 to the right of its parent, the first under the scene layer: 256
    // parents above the last.
    SceneDesc scene;
    for (std::uint32_t i = 0; i < 257; ++i)
    {
        SceneObjectDesc object = test::MeshObject("link " + std::to_string(i), "square");
        object.parent = i;
        object.channels[Channel::POSITION_X] = Constant(1);
        scene.objects.push_back(object);
    }
    LoadScene(scene);
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    EXPECT_EQ(Object(256)->GetParent(), Object(255));
    test::RecordFrame(mRender, [&](render::Graphics& graphics) { EXPECT_EQ(mLayer->Draw(&graphics), OB_OK); });
    const std::vector<render::SVertex2D> vertices = test::Recorded2DVertices(mRender, 0, 4 * 257);
    for (std::size_t link = 0; link < 257; link += 64)
        EXPECT_FLOAT_EQ(vertices[link * 4].x + 0.5f, static_cast<float>(link + 1)) << "link " << link;
}

TEST_F(SceneLWLayerTest, AFlatSceneOf40000ObjectsLoadsBuildsAndDrawsInLittleTime)
{
    SceneObjectDesc bare;
    bare.channels = {};
    SceneDesc scene;
    scene.objects.assign(40000, bare);
    scene.objects.back() = test::MeshObject("last", "square");
    WriteScene(scene);
    const double start = test::ThreadSeconds();
    LoadWrittenScene();
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    const std::vector<std::string> hooks =
        test::RecordFrame(mRender, [&](render::Graphics& graphics) { EXPECT_EQ(mLayer->Draw(&graphics), OB_OK); });
    // Reading the scene field by field from its file took seconds.
    EXPECT_LT(test::ThreadSeconds() - start, 4.0);
    EXPECT_EQ(mLayer->GetChildren().size(), 40000u);
    const std::vector<std::string> draws = test::RecordingRender::DrawsOnly(hooks);
    EXPECT_EQ(std::count_if(draws.begin(), draws.end(),
                            [](const std::string& draw) { return draw.rfind("DrawIndexed", 0) == 0; }),
              1);
}

TEST_F(SceneLWLayerTest, AnUnloadedSceneOrAnEmptyHandleIsRefusedWithALogLine)
{
    EXPECT_EQ(mLayer->SetAnimData(resource::ResourcePtr()), OB_FAIL);
    test::WriteSceneFile(mFolder, "scenes/show.scn", Animated());
    const resource::ResourcePtr unloaded =
        resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/show.scn");
    EXPECT_EQ(mLayer->SetAnimData(unloaded), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"A scene layer was given no loaded scene"));
    EXPECT_TRUE(mLayer->GetObjectLayers().empty());
    EXPECT_EQ(mLayer->GetEndTime(), 0.0f);
}

TEST_F(SceneLWLayerTest, ASecondSceneTakesOverTheAnimsAndLeavesTheOldLayersToTheOwner)
{
    LoadScene(Animated());
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    Layer* oldRoot = Object(0);
    ASSERT_EQ(mLayer->SetAnimData(mScene), OB_OK);
    EXPECT_NE(Object(0), oldRoot);
    EXPECT_EQ(oldRoot->GetParent(), mLayer); // still a child, deleted with the others
    EXPECT_EQ(mLayer->SetTime(1.0f), OB_OK);
    EXPECT_FLOAT_EQ(Object(0)->GetPosition().x, 50.0f);
    EXPECT_EQ(oldRoot->GetPosition().x, 0.0f);
}

} // namespace
