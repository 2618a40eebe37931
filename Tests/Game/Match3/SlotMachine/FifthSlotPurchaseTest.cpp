#include "Core/File/Profiles.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/SlotMachine/BuyBonusDialog.h"
#include "Game/Match3/SlotMachine/SlotBuyUnit.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Tests/Game/Match3/SlotMachine/SlotMachineFixture.h"
#include "Tests/Game/Support/PanelLayout.h"
#include "Tests/Game/Support/TestGameApplication.h"
#include "Tests/Support/MouseScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{

/// The slot machine of the panels' test layout on the game screen of a test game, its fifth slot
/// offered at 5 crystals: the screen is a frame holding the machine's layers, and the mouse goes
/// through the game's frame manager. The offer's texts are the game's.
class FifthSlotPurchaseTest : public test::SlotMachineFixture
{
protected:
    void SetUp() override
    {
        SlotMachineFixture::SetUp();
        if (HasFatalFailure())
            return;
        mFolder.WriteFile("data/en_lang.xml", R"(<Lang><GUI>
  <T id="SlotNoGems">Not enough</T><T id="SlotWithGems">Enough</T>
  <T id="OnlyText">Only</T><T id="BuyThisSlot">Buy this slot</T>
</GUI></Lang>)");
        lang::Lang::Instance()->Load(L"data/en_lang.xml");
        mGame = test::TestGameApplication::Launch();
        ASSERT_NE(mGame, nullptr);
        mScreen.SetHitRect(0.0f, 0.0f, 1024.0f, 768.0f);
        mScreen.GetLayer()->AddChild(&mParent);
        ASSERT_EQ(Frames().ShowFrame(&mScreen, false, true, false), OB_OK);
    }

    void TearDown() override
    {
        mMachine.reset();
        layer::Layer::RemoveFromParent(&mParent);
        if (mGame != nullptr)
            Frames().RemoveFrame(&mScreen, false, false);
        SlotMachineFixture::TearDown();
    }

    /// The game's frame manager.
    widget::FrameManager& Frames() const { return *mGame->GetFrameManager(); }

    /// A click (move, press, release) at the middle of the test layout's element name, then a
    /// frame of the frame manager.
    void ClickOn(const std::string& name)
    {
        const test::PanelElement e = test::FindPanelElement(name);
        std::ostringstream point;
        point << e.x + e.w / 2 << " " << e.y + e.h / 2;
        for (const char* event : {"move ", "down ", "up "})
            ASSERT_EQ(test::SendMouse(Frames(), event + point.str()), OB_OK) << event << name;
        ASSERT_EQ(Frames().Update(kFrame), 0);
    }

    /// True while the offer is shown.
    bool OfferShown() const { return mMachine->GetBuyUnit().GetOffer().GetFrameManager() != nullptr; }
    /// The offer's tip.
    std::wstring Tip() const { return mMachine->GetBuyUnit().GetOffer().GetTip()->GetText(); }

    test::TestGameApplication* mGame = nullptr;
    widget::Frame mScreen;
};

TEST_F(FifthSlotPurchaseTest, FiveCrystalsBuyTheSlotAndLeaveNone)
{
    ASSERT_EQ(mProfile.SetCrystals(5), OB_OK);
    Make();
    ClickOn("slot/buy_slot/slot_buy_back");
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Tip(), L"Enough");
    ClickOn("slot/buy/in");
    EXPECT_EQ(mProfile.GetCrystals(), 0);
    EXPECT_TRUE(mProfile.IsSlotMachineBought(kLevel));
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
    EXPECT_FALSE(OfferShown()) << "the offer closes";
    // Saved at once: the players' file, read again, says so.
    file::Profiles::Instance()->Load();
    GameProfile saved;
    ASSERT_EQ(saved.Load(), OB_OK);
    EXPECT_EQ(saved.GetCrystals(), 0);
    EXPECT_TRUE(saved.IsSlotMachineBought(kLevel));
}

TEST_F(FifthSlotPurchaseTest, FourCrystalsBuyNothingAndTheTipSaysWhy)
{
    ASSERT_EQ(mProfile.SetCrystals(4), OB_OK);
    Make();
    ClickOn("slot/buy_slot/slot_buy_back");
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Tip(), L"Not enough");
    ClickOn("slot/buy/in");
    EXPECT_EQ(mProfile.GetCrystals(), 4);
    EXPECT_FALSE(mProfile.IsSlotMachineBought(kLevel));
    EXPECT_EQ(mMachine->GetReels().size(), 4u);
    EXPECT_TRUE(OfferShown());
    ClickOn("quests/quests_back"); // anywhere else
    EXPECT_FALSE(OfferShown());
}

TEST_F(FifthSlotPurchaseTest, TheTipIsChosenWhenTheOfferShows)
{
    ASSERT_EQ(mProfile.SetCrystals(4), OB_OK);
    Make();
    ASSERT_EQ(mProfile.SetCrystals(7), OB_OK); // earned during the level
    ClickOn("slot/buy_slot/slot_buy_back");
    EXPECT_EQ(Tip(), L"Enough");
}

TEST_F(FifthSlotPurchaseTest, ABoughtSlotSurvivesARestartOfTheLevel)
{
    ASSERT_EQ(mProfile.SetCrystals(5), OB_OK);
    Make();
    ASSERT_TRUE(mMachine->GetBuyUnit().Buy());
    Make();
    EXPECT_TRUE(mMachine->GetBuyUnit().IsBought());
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
    EXPECT_FALSE(mMachine->GetBuyUnit().GetHitArea()->IsVisible()) << "no sign";
    EXPECT_EQ(mProfile.GetCrystals(), 0) << "paid once";
}

TEST_F(FifthSlotPurchaseTest, TheSignOpensNoOfferWhileTheMachineSpins)
{
    ASSERT_EQ(mProfile.SetCrystals(5), OB_OK);
    Make();
    FillJars();
    ASSERT_FALSE(mMachine->IsIdle());
    ClickOn("slot/buy_slot/slot_buy_back");
    EXPECT_FALSE(OfferShown());
    RunUntilReported(1);
    ASSERT_TRUE(mMachine->IsIdle());
    ClickOn("slot/buy_slot/slot_buy_back");
    EXPECT_TRUE(OfferShown()) << "once the spin is over";
}

TEST_F(FifthSlotPurchaseTest, NoPurchaseWhileTheMachineSpinsSoEverySpinEnds)
{
    ASSERT_EQ(mProfile.SetCrystals(5), OB_OK);
    Make();
    ClickOn("slot/buy_slot/slot_buy_back"); // the offer is open when the spin begins
    ASSERT_TRUE(OfferShown());
    FillJars();
    ClickOn("slot/buy/in");
    EXPECT_EQ(mProfile.GetCrystals(), 5);
    EXPECT_EQ(mMachine->GetReels().size(), 4u);
    EXPECT_TRUE(LogMentions(L"while the slot machine spins"));
    RunUntilReported(1);
    ASSERT_TRUE(mMachine->IsIdle()) << "the spin ended with the reels it began";
    ClickOn("slot/buy/in");
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
    FillJars();
    RunUntilReported(2);
    ASSERT_EQ(mField.shuffles.size(), 2u);
    EXPECT_EQ(mField.shuffles[1].size(), 5u);
    EXPECT_TRUE(mMachine->IsIdle());
}

/// The purchase with no particle library: the sign has no sparkle.
class FifthSlotPurchaseWithoutEffectsTest : public FifthSlotPurchaseTest
{
protected:
    FifthSlotPurchaseWithoutEffectsTest() { mWithoutEffects = true; }
};

TEST_F(FifthSlotPurchaseWithoutEffectsTest, AMissingSparkleIsNoSparkle)
{
    ASSERT_EQ(mProfile.SetCrystals(5), OB_OK);
    Make();
    EXPECT_TRUE(LogMentions(L"'flash_00'"));
    for (int frame = 0; frame < 30; ++frame)
        mMachine->Update(kFrame);
    ClickOn("slot/buy_slot/slot_buy_back");
    ClickOn("slot/buy/in");
    EXPECT_TRUE(mMachine->GetBuyUnit().IsBought());
    EXPECT_EQ(mMachine->GetReels().size(), 5u);
}

} // namespace
