#include "Game/Match3/Field/SceneAnimHolder.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Layer/Layer.h"
#include "Game/Match3/Common/LoadScene.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"

#include <gtest/gtest.h>

namespace
{

/// Counts the ends it hears.
struct EndCounter
{
    void OnEnd() { ++ends; }
    int ends = 0;
};

/// The panels' slide of the data set ("l_move": x from -720 to 0 in 0.6 s) played by a holder.
class SceneAnimHolderTest : public test::FieldFixture
{
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(LoadScene(L"data/scene/l_move.scn", mScene), OB_OK);
    }

    void TearDown() override
    {
        // The scene goes back to the resource manager before the services go.
        mHolder.Reset();
        mScene.Reset();
        FieldFixture::TearDown();
    }

    SceneAnimHolder::FinishDelegate Counting()
    {
        return SceneAnimHolder::FinishDelegate(
            new base::MemberDelegate0<EndCounter, void>(&mCounter, &EndCounter::OnEnd));
    }

    const animation::AnimData* Scene() const { return mScene.GetAs<animation::AnimData>(); }

    resource::ResourcePtr mScene;
    layer::Layer mLayer;
    EndCounter mCounter;
    SceneAnimHolder mHolder;
};

TEST_F(SceneAnimHolderTest, ARunPlaysOnceToItsEndEitherWayAndStopsThere)
{
    for (const bool reverse : {false, true})
    {
        SCOPED_TRACE(reverse ? "backwards" : "forwards");
        const float from = reverse ? 0.0f : -720.0f;
        const float to = reverse ? -720.0f : 0.0f;
        mCounter.ends = 0;
        ASSERT_EQ(mHolder.Start(Scene(), &mLayer, reverse, Counting()), OB_OK);
        EXPECT_EQ(mLayer.GetPosition().x, from) << "applied at once";
        ASSERT_EQ(mHolder.Update(0.3f), OB_OK);
        EXPECT_NE(mLayer.GetPosition().x, from);
        EXPECT_NE(mLayer.GetPosition().x, to);
        EXPECT_EQ(mCounter.ends, 0);
        ASSERT_EQ(mHolder.Update(0.5f), OB_OK); // past the end: held at the end
        EXPECT_EQ(mLayer.GetPosition().x, to);
        EXPECT_EQ(mCounter.ends, 1);
        EXPECT_FALSE(mHolder.IsRunning());
        ASSERT_EQ(mHolder.Update(0.5f), OB_OK);
        EXPECT_EQ(mCounter.ends, 1);
    }
}

TEST_F(SceneAnimHolderTest, ARunReplacedOrResetNeverCallsItsDelegate)
{
    ASSERT_EQ(mHolder.Start(Scene(), &mLayer, false, Counting()), OB_OK);
    ASSERT_EQ(mHolder.Start(Scene(), &mLayer, true, {}), OB_OK);
    ASSERT_EQ(mHolder.Update(1.0f), OB_OK);
    EXPECT_EQ(mCounter.ends, 0);
    ASSERT_EQ(mHolder.Start(Scene(), &mLayer, false, Counting()), OB_OK);
    mHolder.Reset();
    ASSERT_EQ(mHolder.Update(1.0f), OB_OK);
    EXPECT_EQ(mCounter.ends, 0);
}

TEST_F(SceneAnimHolderTest, NoSceneOrNoLayerFailsWithNothingRunning)
{
    EXPECT_NE(mHolder.Start(nullptr, &mLayer, false, Counting()), OB_OK);
    EXPECT_NE(mHolder.Start(Scene(), nullptr, false, Counting()), OB_OK);
    EXPECT_FALSE(mHolder.IsRunning());
    EXPECT_EQ(mCounter.ends, 0);
}

} // namespace
