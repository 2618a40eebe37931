#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Tests/Game/Shell/Dialogs/Upgrade/UpgradeShopFixture.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// The shop drawn through the whole road over the dimmed main menu on two upgrades, left in the
/// tests' build folder as "upgrade_dialog_time.png" and "upgrade_dialog_bomb.png" for a person
/// to look at.
class UpgradeReadBackTest : public test::ReadBackFixture<test::UpgradeShopFixture>
{
};

TEST_F(UpgradeReadBackTest, TheShopOnAnUpgradeToBuyAndOnAFullOne)
{
    ASSERT_EQ(mApp->SetBoard(new test::PictureBoard(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo"})),
              0);
    ASSERT_EQ(mProfile.SetUpgradeLevel(0, 2), OB_OK);
    ASSERT_EQ(mProfile.SetUpgradeLevel(3, 5), OB_OK);
    ASSERT_EQ(mProfile.SetCrystals(75), OB_OK);
    ASSERT_NE(Open(), nullptr);
    Wait(1.0f);
    // The time upgrade at level 2 (the next for 60 of the 75 crystals), the plus button lit;
    // then the bomb at its top level.
    const struct
    {
        int kind;
        const char* picture;
        int marks;
        bool plus;
    } shots[] = {{0, "upgrade_dialog_time.png", 2, true}, {3, "upgrade_dialog_bomb.png", 5, false}};
    for (const auto& shot : shots)
    {
        SCOPED_TRACE(shot.picture);
        ShowKind(shot.kind);
        Mouse("move " + test::ReadBackScreen::Middle(L"data/gui/upgrade", L"level/plus_in"));
        Wait(1.0f); // the effect of the icon in the middle grows
        EXPECT_EQ(mShop->CountShownMarks(), shot.marks);
        EXPECT_EQ(mShop->IsPlusShown(), shot.plus);
        const test::SurfacePixels frame = mScreen.Shoot(Frames(), shot.picture);
        ASSERT_EQ(frame.width, test::ReadBackScreen::kWidth);
        // The middle icon stands brighter than the dimmed screen beside the plate.
        EXPECT_GT(test::ReadBackScreen::Brightness(frame.At(512, 194)),
                  test::ReadBackScreen::Brightness(frame.At(4, 760)));
    }
}

} // namespace
