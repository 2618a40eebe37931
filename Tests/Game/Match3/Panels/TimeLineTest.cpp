#include "Game/Match3/Panels/TimeLine.h"
#include "Core/Layer/TextLayer.h"
#include "Tests/Game/Match3/Panels/PanelFixture.h"
#include "Tests/Game/Support/PanelLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class TimeLineTest : public test::PanelFixture
{
protected:
    /// A time line of seconds.
    std::unique_ptr<TimeLine> MakeTime(float seconds)
    {
        auto line = std::make_unique<TimeLine>();
        const auto layout = Open(L"data/gui/interface");
        EXPECT_EQ(line->InitTime(&mField, layout.get(), seconds), OB_OK);
        return line;
    }
    /// A time line of moves.
    std::unique_ptr<TimeLine> MakeMoves(unsigned moves)
    {
        auto line = std::make_unique<TimeLine>();
        const auto layout = Open(L"data/gui/interface");
        EXPECT_EQ(line->InitMoves(&mField, layout.get(), moves), OB_OK);
        return line;
    }
    /// Runs line for seconds in frames of 0.1 s.
    static void Run(TimeLine& line, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 10.0f)); ++frame)
            line.Update(0.1f);
    }

    const test::PanelElement mBar = test::FindPanelElement("timer/timer_back");
    const test::PanelElement mMarker = test::FindPanelElement("timer/timer_count");
};

TEST_F(TimeLineTest, TheWarningStartsAtTenSecondsAndStopsWhenTimeLiftsItAbove)
{
    auto line = MakeTime(12.0f);
    Run(*line, 1.5f);
    EXPECT_FALSE(line->IsWarning());
    Run(*line, 0.5f);
    EXPECT_TRUE(line->IsWarning());
    EXPECT_TRUE(line->GetCounter()->IsTinted());
    line->AddTime(0.5f); // 10.5 s: above ten
    EXPECT_FALSE(line->IsWarning());
    EXPECT_FALSE(line->GetCounter()->IsTinted());
    Run(*line, 1.0f);
    EXPECT_TRUE(line->IsWarning());
    line->AddTime(0.5f); // 10 s: still warning
    EXPECT_TRUE(line->IsWarning());
}

TEST_F(TimeLineTest, TheTimeOutFiresOnceAndAgainAfterAddedTime)
{
    auto line = MakeTime(1.0f);
    line->StartMarker();
    ASSERT_NE(line->GetMarkerEmitter(), nullptr);
    Run(*line, 3.0f);
    EXPECT_EQ(mField.timeOuts, 1);
    EXPECT_EQ(line->GetMarkerEmitter(), nullptr);
    line->AddTime(0.0f);
    EXPECT_EQ(mField.timeOuts, 1);
    line->Update(0.1f);
    EXPECT_EQ(mField.timeOuts, 2);
    line->AddTime(2.0f);
    Run(*line, 1.0f);
    EXPECT_EQ(mField.timeOuts, 2);
    Run(*line, 1.5f);
    EXPECT_EQ(mField.timeOuts, 3);
}

TEST_F(TimeLineTest, SecondsShowTruncated)
{
    auto line = MakeTime(10.0f);
    line->Update(0.3f);
    EXPECT_EQ(line->GetCounter()->GetText(), L"9");
}

TEST_F(TimeLineTest, WhilePausedTimeStandsButTheMarkerMoves)
{
    auto line = MakeTime(2.0f); // the target falls faster than the marker follows
    Run(*line, 1.0f);
    const float markerBefore = line->GetMarkerY();
    EXPECT_LT(markerBefore, line->GetMarkerTargetY());
    line->SetPaused(true);
    Run(*line, 2.0f);
    EXPECT_NEAR(line->GetRemainingSeconds(), 1.0f, 1e-3f);
    EXPECT_GT(line->GetMarkerY(), markerBefore);
    EXPECT_FLOAT_EQ(line->GetMarkerY(), line->GetMarkerTargetY());
    EXPECT_EQ(mField.timeOuts, 0);
    line->SetPaused(false);
    Run(*line, 1.0f);
    EXPECT_EQ(mField.timeOuts, 1);
}

TEST_F(TimeLineTest, MovesAreTakenAndAddedInMovesModeOnly)
{
    auto line = MakeMoves(2);
    line->UseMove();
    line->UseMove();
    EXPECT_TRUE(line->IsOutOfMoves());
    line->UseMove(); // none left: nothing
    EXPECT_EQ(line->GetRemainingMoves(), 0u);
    EXPECT_EQ(line->GetCounter()->GetText(), L"0");
    line->AddTime(5.0f);
    EXPECT_EQ(line->GetRemainingSeconds(), 0.0f);

    auto timed = MakeTime(30.0f);
    timed->UseMove();
    timed->AddMoves(3);
    EXPECT_EQ(timed->GetRemainingMoves(), 0u);
    EXPECT_FALSE(timed->IsOutOfMoves());
}

TEST_F(TimeLineTest, AddedMovesBeyondTheStartRaiseTheTotalAndKeepTheMarkerAtTheTop)
{
    auto line = MakeMoves(4);
    const float top = static_cast<float>(mBar.y);
    const float bottom = static_cast<float>(mBar.y + mBar.h - mMarker.h);
    EXPECT_FLOAT_EQ(line->GetMarkerY(), top);
    line->UseMove();
    EXPECT_FLOAT_EQ(line->GetMarkerTargetY(), top + (bottom - top) * 0.25f);
    line->AddMoves(6); // 9 left of a new total of 9
    EXPECT_EQ(line->GetRemainingMoves(), 9u);
    EXPECT_FLOAT_EQ(line->GetMarkerTargetY(), top);
    EXPECT_EQ(line->GetCounter()->GetText(), L"9");
    EXPECT_NE(line->GetMarkerEmitter(), nullptr);
}

TEST_F(TimeLineTest, ANothingLimitPutsTheMarkerAtTheBottom)
{
    for (const bool timeMode : {true, false})
    {
        SCOPED_TRACE(timeMode ? "seconds" : "moves");
        auto line = timeMode ? MakeTime(0.0f) : MakeMoves(0);
        Run(*line, 1.0f);
        line->AddMoves(0);
        EXPECT_FALSE(std::isnan(line->GetMarkerTargetY()));
        EXPECT_FLOAT_EQ(line->GetMarkerTargetY(), static_cast<float>(mBar.y + mBar.h - mMarker.h));
    }
}

TEST_F(TimeLineTest, TheMarkerEffectRunsAlongTheBarAndStops)
{
    auto line = MakeMoves(5);
    line->StartMarker();
    const layer::ParticlesLayer* effect = line->GetMarkerEmitter();
    ASSERT_NE(effect, nullptr);
    line->StartMarker(); // one at a time
    EXPECT_EQ(mField.overlay.GetRecords().size(), 1u);
    line->StopMarker();
    EXPECT_EQ(line->GetMarkerEmitter(), nullptr);
    const math::Vector3 centre = line->GetCounterCentre();
    EXPECT_FLOAT_EQ(centre.x, static_cast<float>(mMarker.x + mMarker.w / 2));
    EXPECT_FLOAT_EQ(centre.y, static_cast<float>(mBar.y + mMarker.h / 2));
}

} // namespace
