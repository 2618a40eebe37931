#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Core/File/Profiles.h"
#include "Game/Shell/Dialogs/Profiles/BoxState.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/LineEdit.h"
#include "Tests/Game/Shell/Dialogs/Profiles/ProfilesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

/// Ann has played: stars, crystals, an upgrade and a tutorial seen.
const std::string kAnnRecord = R"(<GameProfile crystals="40" last_cluster="0"><Level num="0" stars="3"/>)"
                               R"(<BonusUpgrade num="2" upgrade="3"/><Tutorial level="0" complete="1"/></GameProfile>)";
/// Bob has played a little.
const std::string kBobRecord = R"(<GameProfile crystals="5" last_cluster="0"><Level num="0" stars="1"/></GameProfile>)";

class ProfilesDialogTest : public test::ProfilesFixture
{
protected:
    /// True when button is shown and takes clicks.
    static bool Shown(const BrannicButton* button)
    {
        return button != nullptr && button->IsVisible() && !button->IsDisabled();
    }
};

TEST_F(ProfilesDialogTest, FourBoxesShowTheFirstFourRealPlayers)
{
    const struct
    {
        const char* name;
        std::vector<Player> players;
        std::string current;
        std::string looks;
    } cases[] = {
        {"no real player", {{kReserved, ""}}, kReserved, "empty empty empty empty"},
        {"four players, the reserved one current and first",
         {{kReserved, ""}, {"Ann", ""}, {"Bob", ""}, {"Cid", ""}, {"Dan", ""}},
         kReserved,
         "Ann Bob Cid Dan"},
        {"five players: the fifth is not shown",
         {{"Ann", ""}, {"Bob", ""}, {kReserved, ""}, {"Cid", ""}, {"Dan", ""}, {"Eve", ""}},
         "Bob",
         "Ann Bob* Cid Dan"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WritePlayers(c.players, c.current);
        ProfilesDialog* dialog = Open(ProfilesDialog::EDIT_PROFILES);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_TRUE(Shown(dialog->GetMenuButton()));
        EXPECT_TRUE(Shown(dialog->GetNextButton()));
        ClickDialogButton(dialog->GetMenuButton());
        Wait(0.4f);
        EXPECT_EQ(FindShown<ProfilesDialog>(), nullptr) << "the menu button closes it";
        EXPECT_TRUE(mFlow.asked.empty()) << "nobody changed, nothing played";
    }
}

TEST_F(ProfilesDialogTest, ClosingDuringANameEntryMakesNobodyAndGivesTheKeysBack)
{
    WritePlayers({{"Ann", kAnnRecord}}, "Ann");
    ProfilesDialog* dialog = Open(ProfilesDialog::EDIT_PROFILES);
    ASSERT_NE(dialog, nullptr);
    ClickBox(*Boxes()[1]);
    Type("Zed");
    ASSERT_EQ(Looks(), "Ann create empty- empty-") << "the second box takes the name";
    ASSERT_NE(dialog->GetListener(), static_cast<widget::WidgetListener*>(dialog)) << "the entry has the keys";
    ClickDialogButton(dialog->GetMenuButton());
    Wait(0.4f);
    EXPECT_EQ(FindShown<ProfilesDialog>(), nullptr);
    EXPECT_EQ(SavedPlayers(), "Ann | Ann");
    EXPECT_EQ(mProfile.GetCrystals(), 40);
    EXPECT_TRUE(mFlow.asked.empty());
}

TEST_F(ProfilesDialogTest, TheFirstStartMakesAPlayerAndPlaysOn)
{
    std::filesystem::remove(mFolder.Path() / "user/profiles.xml");
    file::Profiles::Instance()->Load();
    mProfile.TakeCurrentPlayer();
    ProfilesDialog* dialog = Open(ProfilesDialog::FIRST_PROFILE);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    ProfileBox& box = *Boxes()[0];
    EXPECT_EQ(Looks(), "create");
    EXPECT_EQ(box.GetLineEdit()->GetText(), L"Guest");
    EXPECT_FALSE(Shown(dialog->GetNextButton())) << "no player yet";
    EXPECT_FALSE(Shown(dialog->GetMenuButton()));
    Type("<<Ida");
    ClickButton(box, ProfileBox::BUTTON_DONE);
    EXPECT_EQ(Looks(), "GueIda*");
    EXPECT_EQ(SavedPlayers(), kReserved + " GueIda | GueIda");
    EXPECT_EQ(SavedOf("GueIda", "crystals"), "0") << "a fresh progress, saved";
    EXPECT_TRUE(Shown(dialog->GetNextButton()));
    EXPECT_FALSE(Shown(dialog->GetMenuButton())) << "the first start has no way back";
    // Removed again: no way on until a player exists once more.
    ClickButton(box, ProfileBox::BUTTON_DELETE);
    ClickButton(box, ProfileBox::BUTTON_YES);
    EXPECT_EQ(Looks(), "empty");
    EXPECT_FALSE(Shown(dialog->GetNextButton()));
    ClickBox(box);
    ClickButton(box, ProfileBox::BUTTON_DONE);
    EXPECT_EQ(Looks(), "Guest*");
    EXPECT_TRUE(Shown(dialog->GetNextButton()));
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"player changed", "player changed", "player changed"}));
    ClickDialogButton(dialog->GetNextButton());
    Wait(0.4f);
    EXPECT_EQ(FindShown<ProfilesDialog>(), nullptr);
    ASSERT_FALSE(mFlow.asked.empty());
    EXPECT_EQ(mFlow.asked.back(), "play") << "the game plays on once the dialog has closed";
}

TEST_F(ProfilesDialogTest, RemovingTheCurrentPlayerMakesTheFirstOtherCurrentWithItsOwnProgress)
{
    WritePlayers({{kReserved, ""}, {"Ann", kAnnRecord}, {"Bob", kBobRecord}}, "Ann");
    ASSERT_EQ(mProfile.GetCrystals(), 40);
    Open(ProfilesDialog::EDIT_PROFILES);
    std::vector<ProfileBox*> box = Boxes();
    ClickButton(*box[0], ProfileBox::BUTTON_DELETE);
    ClickButton(*box[0], ProfileBox::BUTTON_YES);
    EXPECT_EQ(Looks(), "empty Bob* empty empty") << "the boxes show the new current player";
    EXPECT_EQ(SavedPlayers(), kReserved + " Bob | Bob");
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"player changed"}));
    // Bob's progress, and nothing of Ann's, is the progress now; what is saved next is Bob's.
    EXPECT_EQ(mProfile.GetCrystals(), 5);
    EXPECT_EQ(mProfile.GetUpgradeLevel(2), 0);
    EXPECT_FALSE(mProfile.IsTutorialComplete(0));
    ASSERT_EQ(mProfile.SetCrystals(6), OB_OK);
    EXPECT_EQ(SavedOf("Bob", "crystals"), "6");
    EXPECT_EQ(mProfile.GetLevelStars(0), 1);

    // The last real player goes: the reserved player is current, with an empty progress.
    ClickButton(*box[1], ProfileBox::BUTTON_DELETE);
    ClickButton(*box[1], ProfileBox::BUTTON_YES);
    EXPECT_EQ(Looks(), "empty empty empty empty");
    EXPECT_EQ(SavedPlayers(), kReserved + " | " + kReserved);
    EXPECT_EQ(mProfile.GetCrystals(), 0);
    EXPECT_EQ(mProfile.GetStoredLevelCount(), 0);
}

TEST_F(ProfilesDialogTest, SwitchingPlayersCarriesNothingOverAndAnUnreadableRecordStartsAfresh)
{
    const std::string damaged = R"(<GameProfile crystals="3" last_cluster="0"><Level num="0"/></GameProfile>)";
    WritePlayers({{"Ann", kAnnRecord}, {"Bob", kBobRecord}, {"Cid", damaged}, {"Dan", ""}}, "Ann");
    Open(ProfilesDialog::EDIT_PROFILES);
    std::vector<ProfileBox*> box = Boxes();
    // Each step chooses a box, then the progress that is current.
    const struct
    {
        const char* name;
        std::size_t box;
        int crystals;
        int storedLevels;
        bool tutorial;
        int upgrade;
    } steps[] = {
        {"Bob", 1, 5, 1, false, 0},
        {"Ann", 0, 40, 1, true, 3},
        {"Cid's record is unreadable", 2, 0, 0, false, 0},
        {"Ann again", 0, 40, 1, true, 3},
        {"Dan has no record", 3, 0, 0, false, 0},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        ClickBox(*box[step.box]);
        EXPECT_EQ(mProfile.GetCrystals(), step.crystals);
        EXPECT_EQ(mProfile.GetStoredLevelCount(), step.storedLevels);
        EXPECT_EQ(mProfile.IsTutorialComplete(0), step.tutorial);
        EXPECT_EQ(mProfile.GetUpgradeLevel(2), step.upgrade);
    }
    // Cid's unreadable record is kept aside; Cid plays on from a fresh, saved record.
    EXPECT_EQ(SavedOf("Cid", "crystals"), "0");
    EXPECT_NE(mFolder.ReadFile("user/profiles.xml").find(R"(<DamagedGameProfile crystals="3")"), std::string::npos);
    EXPECT_EQ(SavedOf("Ann", "crystals"), "40");
    EXPECT_EQ(SavedOf("Bob", "crystals"), "5");
}

TEST_F(ProfilesDialogTest, TwoPlayersMadeSwitchedAndOneRemovedKeepTheirProgressOnDisk)
{
    WritePlayers({{kReserved, ""}}, kReserved);
    Open(ProfilesDialog::EDIT_PROFILES);
    std::vector<ProfileBox*> box = Boxes();
    const auto make = [&](ProfileBox& place, const std::string& name)
    {
        ClickBox(place);
        Type("<<<<<" + name);
        ClickButton(place, ProfileBox::BUTTON_DONE);
    };
    make(*box[0], "Ann");
    ASSERT_EQ(mProfile.SetLevelStarsAndCrystals(0, 3, 12), OB_OK);
    ASSERT_EQ(mProfile.CompleteTutorial(0), OB_OK);
    make(*box[1], "Bob");
    EXPECT_EQ(mProfile.GetCrystals(), 0) << "Bob starts afresh";
    EXPECT_FALSE(mProfile.IsTutorialComplete(0));
    ASSERT_EQ(mProfile.SetCrystals(7), OB_OK);
    ClickBox(*box[0]);
    EXPECT_EQ(Looks(), "Ann* Bob empty empty");
    EXPECT_EQ(mProfile.GetCrystals(), 12);
    EXPECT_TRUE(mProfile.IsTutorialComplete(0));
    ClickBox(*box[1]);
    EXPECT_EQ(mProfile.GetCrystals(), 7);
    ClickButton(*box[0], ProfileBox::BUTTON_DELETE);
    ClickButton(*box[0], ProfileBox::BUTTON_YES);
    EXPECT_EQ(Looks(), "empty Bob* empty empty");
    EXPECT_EQ(SavedPlayers(), kReserved + " Bob | Bob");
    EXPECT_EQ(SavedOf("Bob", "crystals"), "7");
    ClickButton(*box[1], ProfileBox::BUTTON_DELETE);
    ClickButton(*box[1], ProfileBox::BUTTON_NO);
    ClickDialogButton(FindShown<ProfilesDialog>()->GetNextButton());
    Wait(0.4f);
    // The next run reads each player's progress back.
    file::Profiles::Instance()->Load();
    ASSERT_EQ(mProfile.TakeCurrentPlayer(), OB_OK);
    EXPECT_EQ(mProfile.GetCrystals(), 7);
    EXPECT_EQ(file::Profiles::Instance()->GetCurrentProfileName(), L"Bob");
}

} // namespace
