#include "Game/Shell/Dialogs/Level/Animation.h"
#include "Core/Animation/AnimData.h"
#include "Core/Animation/SceneObject.h"
#include "Core/Resource/ResourceManager.h"
#include "Game/Match3/Common/LoadScene.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

/// Steps of dt and the value each gives.
struct Step
{
    float dt;
    float value;
    bool finished;
};

/// Feeds tween the steps in order.
void Play(Animation& tween, const std::vector<Step>& steps)
{
    float time = 0.0f;
    for (const Step& step : steps)
    {
        time += step.dt;
        SCOPED_TRACE(testing::Message() << "at " << time << " s");
        EXPECT_FLOAT_EQ(tween.Evaluate(step.dt), step.value);
        EXPECT_EQ(tween.IsFinished(), step.finished);
    }
}

TEST(AnimationTest, AnEvenTweenWaitsItsDelayThenRunsAndStaysAtItsEnd)
{
    // 10 to 20 in 1 s after 0.8 s: the step that ends the delay runs the tween by its whole dt.
    Animation tween(10.0f, 20.0f, 1.0f, 0.8f);
    Play(tween, {{0.5f, 10.0f, false},
                 {0.2f, 10.0f, false},
                 {0.3f, 13.0f, false},
                 {0.5f, 18.0f, false},
                 {0.5f, 20.0f, true},
                 {1.0f, 20.0f, true}});

    // Without a delay the first step runs at once; a step past the end lands on the end.
    Animation down(1.0f, 0.0f, 0.5f, 0.0f);
    Play(down, {{0.0f, 1.0f, false}, {0.25f, 0.5f, false}, {2.0f, 0.0f, true}});
}

TEST(AnimationTest, ATweenOfNoDurationGivesItsEndOnceItsDelayIsOver)
{
    Animation later(3.0f, 7.0f, 0.0f, 0.5f);
    Play(later, {{0.25f, 3.0f, false}, {0.25f, 7.0f, true}, {0.1f, 7.0f, true}});
    Animation now(3.0f, 7.0f, 0.0f, 0.0f);
    Play(now, {{0.0f, 7.0f, true}});
}

/// Named tweens over the data set's curve scene, or without one.
class CurvedAnimationTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        if (!test::CopyGeneratedData(mFolder, {"data/scene/start_level.scn"}))
            GTEST_SKIP() << "no generated data set in this build";
    }

    /// The x-position envelope of the scene's object name at t.
    static float Curve(const char* name, float t)
    {
        resource::ResourcePtr scene;
        EXPECT_EQ(LoadScene(Animation::kCurveScene, scene), OB_OK);
        const animation::SceneObject* object = scene.GetAs<animation::AnimData>()->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetEnvelope(animation::SceneObject::CHANNEL_POSITION_X).Evaluate(t) : 0.0f;
    }

    /// True while the resource manager keeps the curve scene.
    static bool SceneKept()
    {
        return resource::ResourceManager::Instance()->GetResourceMap<animation::AnimData>().count(
                   Animation::kCurveScene) != 0;
    }
};

TEST_F(CurvedAnimationTest, ANamedTweenFollowsItsCurveFromItsStartToItsEnd)
{
    for (const char* name : {"phase_1", "phase_2"})
    {
        SCOPED_TRACE(name);
        Animation curved(name, 100.0f, 300.0f, 0.4f, 0.0f);
        Animation even(100.0f, 300.0f, 0.4f, 0.0f);
        ASSERT_TRUE(curved.HasCurve());
        EXPECT_FLOAT_EQ(curved.Evaluate(0.0f), 100.0f);
        // A quarter in: along the curve (1 at the start, 0 at the end), not along the line.
        const float along = curved.Evaluate(0.1f);
        EXPECT_FLOAT_EQ(along, 100.0f + 200.0f * (1.0f - Curve(name, 0.25f)));
        EXPECT_GT(along, even.Evaluate(0.1f)) << "the curves ease out";
        EXPECT_FLOAT_EQ(curved.Evaluate(0.3f), 300.0f);
        EXPECT_TRUE(curved.IsFinished());
    }
}

TEST_F(CurvedAnimationTest, NamedTweensShareOneSceneAndRunEvenlyWithoutTheirCurve)
{
    {
        Animation first("phase_1", 0.0f, 1.0f, 1.0f, 0.0f);
        Animation second("phase_2", 0.0f, 1.0f, 1.0f, 0.0f);
        EXPECT_TRUE(SceneKept());
        Animation unknown("phase_9", 0.0f, 8.0f, 1.0f, 0.0f);
        EXPECT_FALSE(unknown.HasCurve());
        EXPECT_TRUE(LogMentions(L"has no curve 'phase_9'; the tween runs evenly"));
        EXPECT_FLOAT_EQ(unknown.Evaluate(0.25f), 2.0f);
    }
    EXPECT_FALSE(SceneKept()) << "let go with the last tween";

    std::filesystem::remove(mFolder.Path() / "data/scene/start_level.scn");
    Animation without("phase_1", 0.0f, 8.0f, 1.0f, 0.0f);
    EXPECT_FALSE(without.HasCurve());
    EXPECT_TRUE(LogMentions(L"start_level.scn"));
    EXPECT_FLOAT_EQ(without.Evaluate(0.5f), 4.0f);
}

} // namespace
