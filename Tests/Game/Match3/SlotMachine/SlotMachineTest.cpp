#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Core/Base/CrtRand.h"
#include "Core/Base/RandomRange.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/SlotMachine/BuyBonusDialog.h"
#include "Game/Match3/SlotMachine/ColourJar.h"
#include "Game/Match3/SlotMachine/ShuffleAnimator.h"
#include "Game/Match3/SlotMachine/SlotBuyUnit.h"
#include "Game/Match3/SlotMachine/SlotResultIcon.h"
#include "Tests/Game/Match3/SlotMachine/SlotMachineFixture.h"
#include "Tests/Game/Support/PanelLayout.h"
#include "Tests/Game/Support/TestGameApplication.h"

#include <gtest/gtest.h>

namespace
{

class SlotMachineTest : public test::SlotMachineFixture
{
protected:
    /// The jar of colour.
    const ColourJar& Jar(int colour) const
    {
        for (const auto& jar : mMachine->GetJars())
        {
            if (jar->GetColour() == colour)
                return *jar;
        }
        return *mMachine->GetJars().front();
    }
    /// The first five values of the 15-bit source from its start, as a spin draws them.
    static std::vector<int> ExpectedKinds(std::size_t reels)
    {
        base::CrtSeedRand(1);
        const base::RandomRange range(8, 31);
        std::vector<int> kinds;
        for (int i = 0; i < 5; ++i)
            kinds.push_back(range.Next() & 3);
        base::CrtSeedRand(1);
        kinds.resize(reels);
        return kinds;
    }
    /// A press and a release on the fifth slot's sign.
    void ClickSign() const
    {
        layer::HitTestListener* buyer = mMachine->GetBuyUnit().GetHitArea()->GetHitTestListener();
        buyer->OnMouseDown({}, 1);
        buyer->OnMouseUp({}, 1);
    }
};

TEST_F(SlotMachineTest, JarsOrderedGreenYellowBlueRedCountDownTheirLastFiveChips)
{
    Make();
    std::vector<int> colours;
    for (const auto& jar : mMachine->GetJars())
        colours.push_back(jar->GetColour());
    EXPECT_EQ(colours, (std::vector<int>{3, 4, 2, 1}));
    EXPECT_EQ(mMachine->GetCapacity(), 10u);
    mMachine->AddChips(1, 4);
    EXPECT_FALSE(Jar(1).GetCountText()->IsVisible());
    mMachine->AddChips(1, 5);
    EXPECT_TRUE(Jar(1).GetCountText()->IsVisible());
    EXPECT_EQ(Jar(1).GetCountText()->GetText(), L"1");
    mMachine->AddChips(1, 1);
    EXPECT_FALSE(Jar(1).GetCountText()->IsVisible());
    EXPECT_FALSE(Jar(1).GetGem()->IsVisible());
    mMachine->AddChips(1, 3); // full: nothing more
    EXPECT_EQ(Jar(1).GetValue(), 10u);
    mMachine->AddChips(2, 10);
    mMachine->AddChips(3, 25); // the excess is dropped
    EXPECT_EQ(Jar(3).GetValue(), 10u);
    EXPECT_TRUE(mMachine->IsIdle());
    mMachine->AddChips(4, 10);
    EXPECT_FALSE(mMachine->IsIdle());
}

TEST_F(SlotMachineTest, WithoutAPositiveCapacityTheJarsHoldOneChip)
{
    GameConfig::SetCurrent(nullptr);
    Make();
    EXPECT_EQ(mMachine->GetCapacity(), 1u);
    EXPECT_TRUE(LogMentions(L"capacity 0 is not positive"));
    EXPECT_TRUE(mMachine->IsIdle()); // empty jars are not full
    FillJars(1);
    EXPECT_FALSE(mMachine->IsIdle());
}

TEST_F(SlotMachineTest, ChipsOfAColourWithoutAJarAreLogged)
{
    Make();
    mMachine->AddChips(5, 1);
    EXPECT_TRUE(LogMentions(L"no jar of colour 5"));
}

TEST_F(SlotMachineTest, AReelScrollsForValueTimesTwoThirtyThirdsAndShowsItsKind)
{
    const struct
    {
        unsigned value;
        float seconds;
    } cases[] = {{8, 0.485f}, {31, 1.879f}, {17, 1.030f}};
    const auto layout = Open(L"data/gui/interface");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        layer::Layer parent;
        int stops = 0;
        ShuffleAnimator reel(&parent, layout.get(), [&stops](ShuffleAnimator*) { ++stops; });
        reel.Layout(c.value);
        EXPECT_NEAR(reel.GetScrollDuration(), c.seconds, 0.001f);
        reel.StartSpin();
        float scrolled = -1.0f; // the fade-in takes the first second
        while (stops == 0 && scrolled < 3.0f)
        {
            reel.Update(0.001f);
            scrolled += 0.001f;
        }
        EXPECT_NEAR(scrolled, c.seconds, 0.003f);
        EXPECT_EQ(reel.GetShownKind(), static_cast<int>(c.value & 3));
        for (int frame = 0; frame < 100; ++frame)
            reel.Update(0.01f);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(SlotMachineTest, ASpinReportsOnceTheKindsItsReelsShow)
{
    for (const bool fifth : {false, true})
    {
        SCOPED_TRACE(fifth ? "five reels" : "four reels");
        mField.shuffles.clear();
        if (fifth)
        {
            ASSERT_EQ(mProfile.MarkSlotMachineBought(kLevel), OB_OK);
        }
        const std::vector<int> expected = ExpectedKinds(fifth ? 5 : 4);
        Make();
        ASSERT_EQ(mMachine->GetReels().size(), expected.size());
        FillJars();
        EXPECT_EQ(mMachine->ResultKinds(), expected);
        bool allStopped = false;
        for (int frame = 0; frame < 600 && !allStopped; ++frame)
        {
            mMachine->Update(kFrame);
            allStopped = true;
            for (const auto& reel : mMachine->GetReels())
                allStopped = allStopped && reel->IsStopped();
        }
        ASSERT_TRUE(allStopped);
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(mMachine->GetReels()[i]->GetShownKind(), expected[i]) << "reel " << i;
            EXPECT_EQ(mMachine->GetIcons()[i]->GetKind(), expected[i]) << "icon " << i;
        }
        RunUntilReported(1);
        ASSERT_EQ(mField.shuffles.size(), 1u);
        EXPECT_EQ(mField.shuffles[0], expected);
        EXPECT_TRUE(mMachine->IsIdle());
        for (int frame = 0; frame < 300; ++frame)
            mMachine->Update(kFrame);
        EXPECT_EQ(mField.shuffles.size(), 1u);
        for (const auto& jar : mMachine->GetJars())
        {
            EXPECT_EQ(jar->GetValue(), 0u);
            EXPECT_TRUE(jar->GetGem()->IsVisible());
        }
    }
}

TEST_F(SlotMachineTest, ResultIconsFlyToThePanelsTheyPayInto)
{
    Make();
    FillJars();
    RunUntilReported(1);
    const test::PanelElement frame = test::FindPanelElement("slot/frames/frame_5");
    const char* const targets[] = {"timer/timer_back", "quests/quests_back", "time_score/score_back",
                                   "time_score/score_back"};
    const auto& icons = mMachine->GetIcons();
    for (std::size_t i = 0; i < icons.size(); ++i)
    {
        const test::PanelElement target = test::FindPanelElement(targets[icons[i]->GetKind()]);
        EXPECT_EQ(icons[i]->GetTargetX(), target.x + target.w / 2 - frame.x);
        EXPECT_EQ(icons[i]->GetTargetY(), target.y + target.h / 2 - frame.y);
        EXPECT_TRUE(icons[i]->HasArrived() || !icons[i]->IsActive());
        EXPECT_FALSE(icons[i]->GetIcon()->IsVisible());
    }
}

TEST_F(SlotMachineTest, JarsFilledDuringASpinStartTheNextOnceIdle)
{
    Make();
    FillJars();
    mMachine->Update(0.5f);
    FillJars();
    EXPECT_TRUE(mMachine->IsSpinPending());
    EXPECT_FALSE(mMachine->IsIdle());
    RunUntilReported(1);
    ASSERT_EQ(mField.shuffles.size(), 1u);
    mMachine->Update(kFrame);
    EXPECT_FALSE(mMachine->IsIdle());
    EXPECT_FALSE(mMachine->IsSpinPending());
    RunUntilReported(2);
    EXPECT_EQ(mField.shuffles.size(), 2u);
    EXPECT_TRUE(mMachine->IsIdle());
}

TEST_F(SlotMachineTest, TheSignCannotBeClickedDuringASpin)
{
    test::TestGameApplication* game = test::TestGameApplication::Launch();
    ASSERT_NE(game, nullptr);
    widget::FrameManager& frames = *game->GetFrameManager();
    Make();
    const widget::Frame* offer = &mMachine->GetBuyUnit().GetOffer();
    ClickSign();
    EXPECT_TRUE(frames.HoldsFrame(offer));
    ASSERT_EQ(frames.Update(0.0f), 0);
    ASSERT_EQ(frames.RemoveFrame(&mMachine->GetBuyUnit().GetOffer(), false, false), OB_OK);
    FillJars();
    ClickSign();
    EXPECT_FALSE(frames.HoldsFrame(offer));
    RunUntilReported(1);
    ClickSign();
    EXPECT_TRUE(frames.HoldsFrame(offer));
}

TEST_F(SlotMachineTest, BuyingTheFifthSlotAddsAReelForThisLevel)
{
    ASSERT_EQ(mProfile.SetCrystals(6), OB_OK);
    Make();
    EXPECT_EQ(mMachine->GetReels().size(), 4u);
    ASSERT_TRUE(mMachine->GetBuyUnit().Buy());
    EXPECT_EQ(mProfile.GetCrystals(), 1);
    EXPECT_TRUE(mProfile.IsSlotMachineBought(kLevel));
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
    EXPECT_EQ(mMachine->GetIcons().size(), 5u);
    EXPECT_FALSE(mMachine->GetBuyUnit().GetHitArea()->IsHitTestable());
    ASSERT_TRUE(mMachine->GetBuyUnit().Buy()); // bought already: nothing more
    EXPECT_EQ(mProfile.GetCrystals(), 1);
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
}

TEST_F(SlotMachineTest, ThePlayerWhoCannotPayKeepsFourReels)
{
    ASSERT_EQ(mProfile.SetCrystals(4), OB_OK);
    Make();
    EXPECT_FALSE(mMachine->GetBuyUnit().Buy());
    EXPECT_EQ(mProfile.GetCrystals(), 4);
    EXPECT_EQ(mMachine->GetReels().size(), 4u);
}

} // namespace
