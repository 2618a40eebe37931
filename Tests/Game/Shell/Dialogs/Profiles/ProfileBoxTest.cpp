#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Core/File/Profiles.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Game/Shell/Dialogs/Profiles/BoxState.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/LineEdit.h"
#include "Tests/Game/Shell/Dialogs/Profiles/ProfilesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

/// A record of levels with stars, in order.
std::string StarsRecord(const std::vector<std::string>& stars)
{
    std::string record = R"(<GameProfile crystals="0" last_cluster="0">)";
    for (std::size_t num = 0; num < stars.size(); ++num)
        record += "<Level num=\"" + std::to_string(num) + "\" stars=\"" + stars[num] + "\"/>";
    return record + "</GameProfile>";
}

/// The boxes of the players' dialog of the main menu.
class ProfileBoxTest : public test::ProfilesFixture
{
protected:
    /// True when box's button of kind is shown and takes clicks.
    static bool Shown(const ProfileBox& box, ProfileBox::ButtonKind kind)
    {
        const BrannicButton* button = box.GetButton(kind);
        return button != nullptr && button->IsVisible() && !button->IsDisabled();
    }
};

TEST_F(ProfileBoxTest, TheProposedNameCountsThePlayersWhoseNamesBeginWithGuest)
{
    const struct
    {
        std::vector<std::string> players;
        std::wstring proposed;
    } cases[] = {
        {{kReserved}, L"Guest"},
        {{"Ann", "Bob"}, L"Guest"},
        {{"Guest"}, L"Guest1"},
        {{"Guest", "Ann", "Guest1"}, L"Guest2"},
        {{"Guestling", "Guest7"}, L"Guest2"},
        {{"guest", "MyGuest"}, L"Guest"},
    };
    for (const auto& c : cases)
    {
        std::vector<Player> players;
        for (const std::string& name : c.players)
            players.push_back({name, ""});
        SCOPED_TRACE(c.players.front());
        WritePlayers(players, c.players.front());
        EXPECT_EQ(ProfileBox::NewDefaultName(), c.proposed);
    }
}

TEST_F(ProfileBoxTest, TheStarTotalAddsTheStarsOfEveryLevelOutOf480)
{
    const struct
    {
        const char* name;
        std::string record;
        std::wstring shown;
    } cases[] = {
        {"three chapters played", StarsRecord(std::vector<std::string>(19, "3")), L"57/480"},
        {"no record", "", L"0/480"},
        {"a record without levels", StarsRecord({}), L"0/480"},
        {"unreadable stars count nothing", StarsRecord({"2", "x", "", "3"}), L"5/480"},
    };
    std::vector<Player> players;
    for (const auto& c : cases)
        players.push_back({c.name, c.record});
    players.push_back({kReserved, StarsRecord({"3"})});
    WritePlayers(players, kReserved);
    Open(ProfilesDialog::EDIT_PROFILES);
    const std::vector<ProfileBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(cases[i].name);
        ASSERT_NE(boxes[i]->GetText(ProfileBox::PIECE_STARS_TEXT), nullptr);
        EXPECT_EQ(boxes[i]->GetText(ProfileBox::PIECE_STARS_TEXT)->GetText(), cases[i].shown);
        EXPECT_TRUE(boxes[i]->GetPiece(ProfileBox::PIECE_STARS_TEXT)->IsVisible());
    }
    EXPECT_EQ(ProfileBox::CountStars(L"nobody"), 0);
}

TEST_F(ProfileBoxTest, EveryTransitionOfTheBoxes)
{
    WritePlayers({{"Ann", ""}, {"Bob", ""}}, "Ann");
    Open(ProfilesDialog::EDIT_PROFILES);
    std::vector<ProfileBox*> box = Boxes();
    ASSERT_EQ(box.size(), 4u);
    // Each step: what the player does, then the boxes' looks and the current player on disk.
    const struct
    {
        const char* step;
        std::function<void()> act;
        std::string looks;
        std::string saved;
    } steps[] = {
        {"opened", [] {}, "Ann* Bob empty empty", "Ann Bob | Ann"},
        {"Bob chosen", [&] { ClickBox(*box[1]); }, "Ann Bob* empty empty", "Ann Bob | Bob"},
        {"Bob chosen again", [&] { ClickBox(*box[1]); }, "Ann Bob* empty empty", "Ann Bob | Bob"},
        {"Ann's delete asks", [&] { ClickButton(*box[0], ProfileBox::BUTTON_DELETE); }, "remove Bob* empty empty",
         "Ann Bob | Bob"},
        {"a click on the question does nothing", [&] { ClickBox(*box[0]); }, "remove Bob* empty empty",
         "Ann Bob | Bob"},
        {"no keeps Ann", [&] { ClickButton(*box[0], ProfileBox::BUTTON_NO); }, "Ann Bob* empty empty", "Ann Bob | Bob"},
        {"an empty place takes a name and locks the other", [&] { ClickBox(*box[2]); }, "Ann Bob create empty-",
         "Ann Bob | Bob"},
        {"the locked place takes no click", [&] { ClickBox(*box[3]); }, "Ann Bob create empty-", "Ann Bob | Bob"},
        {"choosing Ann drops the entry and unlocks", [&] { ClickBox(*box[0]); }, "Ann* Bob empty empty",
         "Ann Bob | Ann"},
        {"the last place takes a name", [&] { ClickBox(*box[3]); }, "Ann Bob empty- create", "Ann Bob | Ann"},
        {"done makes Cid, current",
         [&]
         {
             Type("<<<<<Cid");
             ClickButton(*box[3], ProfileBox::BUTTON_DONE);
         },
         "Ann Bob empty Cid*", "Ann Bob Cid | Cid"},
        {"Bob's delete asks", [&] { ClickButton(*box[1], ProfileBox::BUTTON_DELETE); }, "Ann remove empty Cid*",
         "Ann Bob Cid | Cid"},
        {"yes removes Bob", [&] { ClickButton(*box[1], ProfileBox::BUTTON_YES); }, "Ann empty empty Cid*",
         "Ann Cid | Cid"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(Looks(), step.looks);
        EXPECT_EQ(SavedPlayers(), step.saved);
    }
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"player changed", "player changed", "player changed"}))
        << "Bob, Ann and Cid became current; removing Bob did not change the current player";
}

TEST_F(ProfileBoxTest, DoneShowsOnlyForANameNoPlayerHas)
{
    WritePlayers({{"Ann", ""}, {"Guest", ""}}, "Ann");
    Open(ProfilesDialog::EDIT_PROFILES);
    ProfileBox& entry = *Boxes()[2];
    ClickBox(entry);
    ASSERT_EQ(entry.GetState()->GetKind(), BoxState::KIND_CREATE);
    ASSERT_NE(entry.GetLineEdit(), nullptr);
    EXPECT_EQ(entry.GetLineEdit()->GetText(), L"Guest1") << "proposed";
    EXPECT_TRUE(Shown(entry, ProfileBox::BUTTON_DONE));
    // Each step types (a "<" erases a character), then the text and whether done shows.
    const struct
    {
        const char* typed;
        std::wstring text;
        bool done;
    } steps[] = {
        {"<", L"Guest", false}, {"<<<<<", L"", false}, {"An", L"An", true},
        {"n", L"Ann", false},   {"a", L"Anna", true},  {"<", L"Ann", false},
        {"<", L"An", true},     {"<<", L"", false},    {"Guest1", L"Guest1", true},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.typed);
        Type(step.typed);
        EXPECT_EQ(entry.GetLineEdit()->GetText(), step.text);
        EXPECT_EQ(Shown(entry, ProfileBox::BUTTON_DONE), step.done);
    }
    // An existing name proposed: done hides at once, and a click where it stood makes nobody.
    WritePlayers({{"Guest", ""}, {"Guest1", ""}, {"Guest2x", ""}}, "Guest");
    EXPECT_EQ(ProfileBox::NewDefaultName(), L"Guest3");
    EXPECT_EQ(entry.SetProfileName(L"Guest1"), OB_FAIL) << "a taken name makes no player";
    EXPECT_EQ(entry.SetProfileName(L""), OB_FAIL) << "nor does an empty one";
    EXPECT_EQ(SavedPlayers(), "Guest Guest1 Guest2x | Guest");
}

} // namespace
