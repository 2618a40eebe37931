#include "Game/Match3/Effects/MoviesController.h"
#include "Core/Animation/AnimData.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Random.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/SceneFixtures.h"

#include <gtest/gtest.h>

namespace
{

/// Movies of "scenes/flash.scn": two objects without meshes, from 0 to 2 s.
class MoviesControllerTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        scenewriter::SceneDesc scene;
        scene.end = 2.0f;
        scene.objects = {scenewriter::SceneObjectDesc("bolt"), scenewriter::SceneObjectDesc("glow")};
        test::WriteSceneFile(mFolder, "scenes/flash.scn", scene);
        mScene = resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/flash.scn");
        mScene.GetAs<animation::AnimData>()->SetRender(&mRender);
        ASSERT_EQ(mScene->Load(), OB_OK);
    }

    void TearDown() override
    {
        mController.reset();
        mScene.Reset();
        DiskFixture::TearDown();
    }

    test::RecordingRender mRender;
    resource::ResourcePtr mScene;
    std::unique_ptr<MoviesController> mController = std::make_unique<MoviesController>();
};

TEST_F(MoviesControllerTest, AMoviePlaysForItsTimeAndIsThenRemovedWithItsObjects)
{
    layer::SceneLWLayer* movie = nullptr;
    ASSERT_EQ(mController->Play(mScene, 0.5f, false, &movie), OB_OK);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->GetParent(), mController.get());
    EXPECT_EQ(movie->GetChildren().size(), 2u);
    EXPECT_EQ(movie->GetTime(), 0.0f);
    EXPECT_TRUE(movie->IsPlaying());
    for (int frame = 0; frame < 4; ++frame)
        ASSERT_EQ(mController->Update(0.1f), OB_OK);
    ASSERT_EQ(mController->GetRecords().size(), 1u);
    EXPECT_NEAR(movie->GetTime(), 0.4f, 1e-5f);
    mController->Update(0.1f);
    EXPECT_TRUE(mController->GetRecords().empty());
    EXPECT_TRUE(mController->GetChildren().empty());
}

TEST_F(MoviesControllerTest, ARandomStartLeavesTheMovieItsTimeBeforeTheScenesEnd)
{
    for (unsigned seed = 0; seed < 10; ++seed)
    {
        *math::RandomSeed() = seed;
        layer::SceneLWLayer* movie = nullptr;
        ASSERT_EQ(mController->Play(mScene, 0.5f, true, &movie), OB_OK);
        EXPECT_GE(movie->GetTime(), 0.0f);
        EXPECT_LE(movie->GetTime(), 1.5f);
        EXPECT_NEAR(mController->GetRecords().back().endTime, movie->GetTime() + 0.5f, 1e-5f);
    }
}

TEST_F(MoviesControllerTest, AMovieWithoutALoadedSceneIsLeftOutAndLoggedOnce)
{
    const resource::ResourcePtr missing =
        resource::ResourceManager::Instance()->Get<animation::AnimData>(L"scenes/none.scn");
    layer::SceneLWLayer* movie = nullptr;
    EXPECT_EQ(mController->Play(missing, 0.5f, false, &movie), OB_FAIL);
    EXPECT_EQ(mController->Play(resource::ResourcePtr(), 0.5f, false, &movie), OB_FAIL);
    EXPECT_EQ(movie, nullptr);
    EXPECT_TRUE(mController->GetChildren().empty());
    EXPECT_TRUE(LogMentions(L"'scenes/none.scn' cannot be played"));
    ClearLog();
    EXPECT_EQ(mController->Play(missing, 0.5f, false, nullptr), OB_FAIL);
    EXPECT_FALSE(LogMentions(L"none.scn"));
}

} // namespace
