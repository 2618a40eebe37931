#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Core/Base/ImageInfo.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/Profiles.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"
#include "Tests/Game/Shell/Dialogs/Upgrade/UpgradeShopFixture.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/MouseScript.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <functional>
#include <string>

namespace
{

/// The shop over the generated configuration, whose prices of the first time upgrade are 15,
/// 30, 60, 100 and 160 crystals, of the first luck upgrade 5 and 10, of the first bomb 20.
class UpgradeDialogTest : public test::UpgradeShopFixture
{
protected:
    /// The player holds crystals and kind at level, as saved.
    void Hold(int kind, int level, int crystals)
    {
        mProfile.Reset();
        ASSERT_EQ(mProfile.SetUpgradeLevel(kind, level), OB_OK);
        ASSERT_EQ(mProfile.SetCrystals(crystals), OB_OK);
    }

    /// The first time upgrade costs nothing.
    void MakeFirstTimeUpgradeFree()
    {
        tinyxml2::XMLDocument levels;
        ASSERT_EQ(levels.LoadFile("data/levels.xml"), tinyxml2::XML_SUCCESS);
        for (tinyxml2::XMLElement* sheet = levels.RootElement()->FirstChildElement("DataSheet"); sheet != nullptr;
             sheet = sheet->NextSiblingElement("DataSheet"))
        {
            for (tinyxml2::XMLElement* row = sheet->FirstChildElement("Element"); row != nullptr;
                 row = row->NextSiblingElement("Element"))
            {
                if (sheet->Attribute("id", "upgrades") != nullptr && row->Attribute("name", "time_cost") != nullptr)
                    row->SetAttribute("up1", 0);
            }
        }
        ASSERT_EQ(levels.SaveFile("data/levels.xml"), tinyxml2::XML_SUCCESS);
        tinyxml2::XMLDocument game;
        ASSERT_EQ(game.LoadFile("data/game.xml"), tinyxml2::XML_SUCCESS);
        ASSERT_EQ(mConfig.Load(game), OB_OK);
        ASSERT_EQ(mConfig.GetUpgrades().GetCost(0, 1), 0);
    }

    /// The kind's level and the crystals as "profiles.xml" holds them.
    std::pair<int, int> OnDisk(int kind) const
    {
        file::Profiles::Instance()->Load();
        GameProfile saved;
        EXPECT_EQ(saved.Load(), OB_OK);
        return {saved.GetUpgradeLevel(kind), saved.GetCrystals()};
    }

    /// Clicks the middle of the done button; the click's result.
    OBResultEnum ClickDone()
    {
        const std::string point = std::to_string(mDoneX) + " " + std::to_string(mDoneY);
        Mouse("move " + point);
        Mouse("down " + point);
        return test::SendMouse(Frames(), "up " + point);
    }

    /// True when the navigator took the shop's place for the dialog name: it waits for the shop
    /// to close, or (while the dialog is not in the game yet) the navigator said so.
    bool RoutedTo(const std::string& name) const
    {
        if (const BrannicDialog* pending = mNavigator->GetPending())
            return pending->GetName() == name && mNavigator->GetReplaced() == mShop;
        return LogMentions(L"'" + std::wstring(name.begin(), name.end()) + L"' is not part of the game yet");
    }

    int mDoneX = 0;
    int mDoneY = 0;
};

TEST_F(UpgradeDialogTest, APurchaseRaisesTheLevelAndPaysForItSavedOnce)
{
    // The upgrade, its level and the player's crystals before; then what the shop shows
    // before the click, and the level, crystals and shop after it.
    const struct
    {
        const char* name;
        bool freeTime;
        int kind;
        int level;
        int crystals;
        const wchar_t* priceBefore;
        int levelAfter;
        int crystalsAfter;
        bool plusAfter;
        const wchar_t* priceAfter;
        const wchar_t* labelKeyAfter;
        bool iconAfter;
    } cases[] = {
        {"level 4 to 5", false, 0, 4, 200, L"160", 5, 40, false, L"", L"FullBonusPriceText", false},
        {"the exact price leaves nothing", false, 6, 0, 5, L"5", 1, 0, false, L"10", L"BonusPriceText", true},
        {"a price of 0 is shown empty, and free", true, 0, 0, 0, L"", 1, 0, false, L"30", L"BonusPriceText", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.freeTime)
            MakeFirstTimeUpgradeFree();
        Hold(c.kind, c.level, c.crystals);
        ASSERT_NE(Open(), nullptr);
        ShowKind(c.kind);
        EXPECT_EQ(mShop->GetPrice(), c.priceBefore);
        EXPECT_TRUE(mShop->IsPlusShown());
        EXPECT_EQ(mShop->CountShownMarks(), c.level);
        EXPECT_EQ(mShop->GetCrystalsText(), std::to_wstring(c.crystals));
        const int saves = Saves();

        ClickOn(L"data/gui/upgrade", L"level/plus_in");
        Frame(0.01f);
        EXPECT_EQ(Saves(), saves + 1) << "the level and the crystals in one save";
        EXPECT_EQ(mProfile.GetUpgradeLevel(c.kind), c.levelAfter);
        EXPECT_EQ(mProfile.GetCrystals(), c.crystalsAfter);
        EXPECT_EQ(OnDisk(c.kind), std::make_pair(c.levelAfter, c.crystalsAfter));
        EXPECT_EQ(mShop->IsPlusShown(), c.plusAfter);
        EXPECT_EQ(mShop->CountShownMarks(), c.levelAfter);
        EXPECT_EQ(mShop->GetPrice(), c.priceAfter);
        EXPECT_EQ(mShop->GetPriceLabel(), gui::GetGuiText(c.labelKeyAfter));
        EXPECT_EQ(mShop->IsPriceIconShown(), c.iconAfter);
        EXPECT_EQ(mShop->GetCrystalsText(), std::to_wstring(c.crystalsAfter));
        mShop->EndDialog(true);
        Frame(0.0f);
    }
}

TEST_F(UpgradeDialogTest, WhatThePlayerCannotPayOrNoUpgradeInTheMiddleBuysNothing)
{
    Hold(3, 0, 19); // the first bomb upgrade costs 20
    ASSERT_NE(Open(), nullptr);
    ShowKind(3);
    EXPECT_EQ(mShop->GetPrice(), L"20");
    EXPECT_FALSE(mShop->IsPlusShown());
    const int saves = Saves();
    EXPECT_EQ(mShop->BuyUpgrade(), OB_OK);
    Drag(-100, false); // between two upgrades
    ASSERT_EQ(mShop->GetSelectedKind(), UpgradeDialog::kNoKind);
    EXPECT_EQ(mShop->BuyUpgrade(), OB_OK);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(mProfile.GetUpgradeLevel(3), 0);
    EXPECT_EQ(mProfile.GetCrystals(), 19);
}

TEST_F(UpgradeDialogTest, DoneLeavesForTheLevelStartItCameFromOrForTheLevelSelect)
{
    UseSlideEffects({"UpgradeDialog"});
    const struct
    {
        const char* name;
        std::function<OBResultEnum()> open;
        const char* route;
        bool returns;
        int level;
    } cases[] = {
        {"from the level select", [&] { return mNavigator->ShowUpgrades(nullptr); }, "LevelSelect", false, 0},
        {"from a level start", [&] { return mNavigator->ShowUpgradesForLevel(3, nullptr); }, "LevelStartDialog", true,
         3},
        {"after the first level", [&] { return mNavigator->ShowUpgradesAfterFirstLevel(nullptr); }, "LevelStartDialog",
         true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(c.open), nullptr);
        Wait(1.1f);
        EXPECT_EQ(mShop->HasReturnLevel(), c.returns);
        EXPECT_EQ(mShop->GetReturnLevel(), c.level);
        const base::ImageInfo* done = mShop->GetFolder()->GetImageInfo(L"done/in");
        ASSERT_NE(done, nullptr);
        mDoneX = done->rect.x + done->rect.w / 2;
        mDoneY = done->rect.y + done->rect.h / 2;
        ClearLog();
        ClickDone();
        EXPECT_TRUE(RoutedTo(c.route)) << c.route;
        if (!mShop->IsEnding())
            mShop->EndDialog(true);
        Wait(0.6f);
        ASSERT_EQ(FindShown<UpgradeDialog>(), nullptr);
    }
}

TEST_F(UpgradeDialogTest, TheUpgradesTutorialOpensOnceTheShopIsShownUntilItIsComplete)
{
    CopyGeneratedData(mFolder, {"data/gui/tutorial"});
    UseSlideEffects({"UpgradeDialog"});
    for (const bool complete : {false, true})
    {
        SCOPED_TRACE(complete ? "seen" : "not seen");
        mProfile.Reset();
        if (complete)
        {
            ASSERT_EQ(mProfile.CompleteTutorial(0), OB_OK);
        }
        ASSERT_NE(Open(), nullptr);
        Wait(0.5f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr) << "not during the show effect";
        Wait(0.6f);
        const TutorialDialog* tutorial = FindShown<TutorialDialog>();
        EXPECT_EQ(tutorial != nullptr, !complete);
        if (tutorial != nullptr)
        {
            EXPECT_EQ(tutorial->GetType(), TutorialDialog::kBonusType);
            EXPECT_EQ(Frames().GetActiveFrame(), tutorial) << "over the shop";
            // Read to the end: the tutorial completes, and the shop does not open it again.
            ClickOn(L"data/gui/tutorial", L"buttons/next/in");
            EXPECT_TRUE(mProfile.IsTutorialComplete(0));
            Wait(0.1f);
            EXPECT_EQ(FindShown<TutorialDialog>(), nullptr);
        }
        Wait(1.0f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr) << "once";
        mShop->EndDialog(true);
        Wait(0.6f);
    }
}

} // namespace
