#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Tests/Game/Shell/Dialogs/Profiles/ProfilesFixture.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

/// The players' dialog drawn through the whole road over the dimmed main menu, left in the tests'
/// build folder as "profiles_first_start.png" and "profiles_four_players.png" for a person to
/// look at.
class ProfilesReadBackTest : public test::ReadBackFixture<test::ProfilesFixture>
{
protected:
    ProfilesReadBackTest() { mGameEffects = false; } // the read-back fixture gives them

    void SetUp() override
    {
        ReadBackFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(
            mApp->SetBoard(new test::PictureBoard(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo"})), 0);
    }
};

TEST_F(ProfilesReadBackTest, TheFirstStartTakingANewPlayersName)
{
    std::filesystem::remove(mFolder.Path() / "user/profiles.xml");
    WritePlayers({{kReserved, ""}}, kReserved);
    ASSERT_NE(Open(ProfilesDialog::FIRST_PROFILE), nullptr);
    Type("<<Ida");
    Wait(0.3f);
    const test::SurfacePixels frame = mScreen.Shoot(Frames(), "profiles_first_start.png");
    ASSERT_EQ(frame.width, test::ReadBackScreen::kWidth);
}

TEST_F(ProfilesReadBackTest, FourPlayersTheSecondCurrentAndTheLastAskedAbout)
{
    const std::string played = R"(<GameProfile crystals="9" last_cluster="0"><Level num="0" stars="3"/>)"
                               R"(<Level num="1" stars="2"/></GameProfile>)";
    WritePlayers({{"Ann", played}, {"Bartholome", played}, {"Cid", ""}, {"Dan", played}}, "Bartholome");
    ASSERT_NE(Open(ProfilesDialog::EDIT_PROFILES), nullptr);
    ClickButton(*Boxes()[3], ProfileBox::BUTTON_DELETE);
    Mouse("move 20 20");
    Wait(0.3f);
    const test::SurfacePixels frame = mScreen.Shoot(Frames(), "profiles_four_players.png");
    ASSERT_EQ(frame.width, test::ReadBackScreen::kWidth);
}

} // namespace
