#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"
#include "Game/Shell/Dialogs/Level/NumberTextTrack.h"
#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// An even tween.
std::unique_ptr<Animation> Even(float from, float to, float duration, float delay)
{
    return std::make_unique<Animation>(from, to, duration, delay);
}

TEST(QuestCellFlyTrackTest, TheQueuesPlayInOrderEachDelayCountedFromTheTweenBefore)
{
    layer::Layer cell;
    cell.SetX(-1.0f);
    QuestCellFlyTrack track(&cell);
    track.PushX(Even(100.0f, 50.0f, 0.375f, 0.0f));
    track.PushX(Even(50.0f, 30.0f, 0.375f, 0.25f));
    track.PushX(Even(30.0f, 10.0f, 0.375f, 0.25f));
    track.PushX(nullptr);
    track.PushAlpha(Even(0.0f, 1.0f, 0.25f, 0.25f));
    ASSERT_EQ(track.GetXQueue().size(), 3u);

    track.Update(0.125f);
    EXPECT_EQ(cell.GetPosition().x, -1.0f) << "nothing moves before the track is activated";
    track.Activate();

    // Frames of 1/8 s: the x each shows, the alpha, and how many x tweens are left queued. A
    // tween ends on its end value and leaves its queue one frame later; the step that ends a
    // delay runs the tween by its whole step.
    const struct
    {
        float x;
        float alpha;
        std::size_t queued;
    } frames[] = {
        {100.0f - 50.0f / 3.0f, 0.0f, 3}, // the first runs; the fade waits
        {100.0f - 100.0f / 3.0f, 0.5f, 3},
        {50.0f, 1.0f, 3}, // the first ends, the fade too
        {50.0f, 1.0f, 2}, // the second waits from here
        {50.0f - 20.0f / 3.0f, 1.0f, 2},
        {50.0f - 40.0f / 3.0f, 1.0f, 2},
        {30.0f, 1.0f, 2}, // the second ends
        {30.0f, 1.0f, 1},
        {30.0f - 20.0f / 3.0f, 1.0f, 1},
        {30.0f - 40.0f / 3.0f, 1.0f, 1},
        {10.0f, 1.0f, 1}, // the third ends
        {10.0f, 1.0f, 0},
    };
    int frame = 0;
    for (const auto& expected : frames)
    {
        SCOPED_TRACE(++frame);
        EXPECT_FALSE(track.IsDone());
        track.Update(0.125f);
        EXPECT_NEAR(cell.GetPosition().x, expected.x, 1e-4f);
        EXPECT_FLOAT_EQ(cell.GetAlpha(), expected.alpha);
        EXPECT_EQ(track.GetXQueue().size(), expected.queued);
    }
    EXPECT_TRUE(track.IsDone());
}

TEST(CountingTextTrackTest, TheCountRunsUpInWholeNumbersAndRatesItsShare)
{
    layer::TextLayer text;
    CountingTextTrack track(&text, {12, 12, 0.75f, 3});
    track.SetCountAnimation(Even(0.0f, 12.0f, 0.5f, 0.0f));
    track.Update(0.0625f);
    EXPECT_EQ(text.GetText(), L"") << "inactive";
    track.Activate();

    // Frames of 1/16 s: 0 to 12 in 0.5 s, cut to whole numbers; the share rises alike and is
    // the quest's whole share once the count has ended.
    std::vector<std::wstring> shown;
    for (int frame = 1; frame <= 9; ++frame)
    {
        track.Update(0.0625f);
        shown.push_back(text.GetText());
        EXPECT_FLOAT_EQ(track.GetScaledValue(), 0.75f * track.GetValue() / 12.0f) << frame;
        EXPECT_EQ(track.IsDone(), frame >= 8) << frame;
    }
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"1", L"3", L"4", L"6", L"7", L"9", L"10", L"12", L"12"}));
    EXPECT_EQ(track.GetScaledValue(), 0.75f) << "exactly the share";

    // A track rating nothing keeps a share of 0, and one without a count is done at once.
    layer::TextLayer other;
    CountingTextTrack start(&other);
    start.SetCountAnimation(Even(0.0f, 5.0f, 0.125f, 0.0f));
    start.Activate();
    for (int frame = 0; frame < 4; ++frame)
        start.Update(0.0625f);
    EXPECT_EQ(other.GetText(), L"5");
    EXPECT_EQ(start.GetScaledValue(), 0.0f);
    CountingTextTrack empty(&other);
    EXPECT_TRUE(empty.IsDone());
}

TEST(NumberTextTrackTest, TheNumberCountsOnlyWhileActiveAndUntilItsTweenEnds)
{
    layer::TextLayer text;
    NumberTextTrack track(&text);
    EXPECT_TRUE(track.IsDone()) << "no tween";
    track.SetAnimation(Even(0.0f, 1234.0f, 1.0f, 2.0f));
    track.Update(3.0f);
    EXPECT_EQ(text.GetText(), L"") << "inactive";
    track.Activate();
    track.Update(1.5f);
    EXPECT_EQ(text.GetText(), L"0") << "the delay";
    track.Update(0.625f);
    EXPECT_EQ(text.GetText(), L"771") << "the step that ends the delay counts whole";
    track.Update(0.5f);
    EXPECT_EQ(text.GetText(), L"1234");
    text.SetText(L"kept");
    track.Update(0.1f);
    EXPECT_EQ(text.GetText(), L"kept") << "a finished count writes no more";
}

} // namespace
