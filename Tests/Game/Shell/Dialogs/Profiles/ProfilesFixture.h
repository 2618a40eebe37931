#pragma once

#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace test
{

/// A test of the players' dialog: the progress fixture with the generated layout
/// "data/gui/profile", the game's dialog effects (unless mGameEffects is cleared before the
/// set-up) and a FlowProbe as the game. The players are
/// written to the test's "user/profiles.xml" by WritePlayers.
class ProfilesFixture : public ProgressFixture
{
protected:
    /// A player's name and its "GameProfile" record (empty: none).
    using Player = std::pair<std::string, std::string>;
    /// The reserved player's name in "profiles.xml".
    inline static const std::string kReserved = "Player01234567890123456789";

    void SetUp() override;
    void TearDown() override;

    /// Writes "profiles.xml" with players and current, loads the list and takes the current
    /// player's progress.
    void WritePlayers(const std::vector<Player>& players, const std::string& current);
    /// Opens the dialog of mode and lets its show effect end; null (a test failure) when none
    /// shows.
    ProfilesDialog* Open(ProfilesDialog::Mode mode);
    /// The open dialog's boxes.
    std::vector<ProfileBox*> Boxes() const;
    /// The looks of the boxes, one word each: "empty" (with "-" when it takes no clicks),
    /// "create", "remove", or the player's name (with "*" in the current player's look).
    std::string Looks() const;

    /// A click in the middle of box's area.
    void ClickBox(const ProfileBox& box);
    /// A click on box's button of kind.
    void ClickButton(const ProfileBox& box, ProfileBox::ButtonKind kind);
    /// A click on the dialog's button (menu or next).
    void ClickDialogButton(const BrannicButton* button);
    /// Types text (letters and digits); "<" is a Backspace.
    void Type(const std::string& text);

    /// The attribute of player name's record in "profiles.xml" on disk; empty when the player,
    /// the record or the attribute is missing.
    std::string SavedOf(const std::string& name, const char* attribute) const;
    /// The names of the players in "profiles.xml" on disk, in order, and the current one last
    /// after a "|".
    std::string SavedPlayers() const;

    FlowProbe mFlow;
    bool mGameEffects = true; ///< the set-up gives the dialogs the game's effects
};

} // namespace test
