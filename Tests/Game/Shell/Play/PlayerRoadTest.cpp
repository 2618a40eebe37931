// The roads a person takes through the real game, each from an empty user folder, driven by the
// headless player through the window's mouse, keyboard and focus events: the first start up to an
// upgrade bought and options changed, carried over an end and a new start; players made,
// switched and removed; the pause over the menu and over a level.
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Sound/SoundSystem.h"
#include "Framework/GameWindow.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Shell/App/Game.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Game/Shell/Dialogs/Profiles/BoxState.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Platform/Win32/TestHooks.h"
#include "Tests/Game/Shell/Play/PlayFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <string>
#include <typeinfo>

namespace
{

/// Erases the name a name field proposes ("Guest" and a number at most).
constexpr const char* kErase = "\b\b\b\b\b\b\b\b";

/// The offscreen display is as high as the game's screen, leaving no room for a window's
/// frame; while this lives its work area is that of a larger monitor, so that a window fits.
struct LargerWorkArea
{
    LargerWorkArea() { win32::UseWorkArea(1600, 900); }
    ~LargerWorkArea() { win32::UseWorkArea(0, 0); }
    LargerWorkArea(const LargerWorkArea&) = delete;
    LargerWorkArea& operator=(const LargerWorkArea&) = delete;
};

class PlayerRoadTest : public test::PlayFixture
{
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_FALSE(std::filesystem::exists(mFolder.Path() / kProfilesFile)) << "an empty user folder";
        test::HeadlessPlayer::Seed(1);
    }

    /// The main menu, or null when the game's board is another.
    MainMenu* Menu() const { return dynamic_cast<MainMenu*>(mGame->GetBoard()); }

    /// True when the main menu stands with its buttons fully back and nothing over it.
    bool MenuStands() const
    {
        return Menu() != nullptr && Menu()->AreButtonsShown() && Menu()->GetMenuAlpha() >= 1.0f &&
               Frames().GetStack().size() == 1;
    }

    /// Waits until the main menu stands (at most 5 s).
    void AwaitMenu()
    {
        ASSERT_TRUE(mPlayer->WaitFor([this] { return MenuStands(); }, 5.0f)) << "the main menu";
    }

    /// Waits until a frame of kind Shown stands (its show effect over); null, with a test
    /// failure, when none comes within 10 s.
    template <typename Shown>
    Shown* Await()
    {
        EXPECT_TRUE(mPlayer->WaitFor([this] { return FindShown<Shown>() != nullptr; }, 10.0f))
            << typeid(Shown).name() << " does not open";
        mPlayer->Wait(1.0f);
        return FindShown<Shown>();
    }

    /// Clicks the middle of a button of a dialog.
    void Click(const BrannicButton* button)
    {
        ASSERT_NE(button, nullptr);
        mPlayer->Click({button->GetPosition().x, button->GetPosition().y});
        mPlayer->Wait(0.2f);
    }

    /// Clicks the place of box (its left half, away from its buttons).
    void Click(const ProfileBox& box)
    {
        const layer::RectHitLayer* area = box.GetArea();
        ASSERT_NE(area, nullptr);
        mPlayer->Click(
            {area->GetRectX() + area->GetRectWidth() / 4.0f, area->GetRectY() + area->GetRectHeight() / 2.0f});
        mPlayer->Wait(0.2f);
    }

    /// Makes a player of name in the empty box at place of the players' dialog: a click on it,
    /// the proposed name erased, name typed and confirmed.
    void MakePlayer(std::size_t place, const std::string& name)
    {
        ProfilesDialog* dialog = FindShown<ProfilesDialog>();
        ASSERT_NE(dialog, nullptr);
        ProfileBox& box = *dialog->GetBoxes().at(place);
        if (box.GetState()->GetKind() == BoxState::KIND_EMPTY)
            Click(box);
        ASSERT_EQ(box.GetState()->GetKind(), BoxState::KIND_CREATE);
        mPlayer->Type(kErase + name);
        Click(box.GetButton(ProfileBox::BUTTON_DONE));
        EXPECT_EQ(box.GetState()->GetKind(), BoxState::KIND_PROFILE);
        EXPECT_EQ(mGame->GetPlayerName(), std::wstring(name.begin(), name.end()));
    }

    /// From the main menu, Play, and from the first level's start its play button: the level's
    /// screen.
    void EnterFirstLevel()
    {
        ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
        EnterLevelFromItsStart();
    }

    /// The level start's play button: the level's screen.
    void EnterLevelFromItsStart()
    {
        ASSERT_NE(Await<LevelStartDialog>(), nullptr);
        mPlayer->Wait(1.5f); // the quests arrive
        ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"start/done/sh"));
        ASSERT_TRUE(mPlayer->WaitFor([this] { return dynamic_cast<GameScreen*>(mGame->GetBoard()) != nullptr; }, 5.0f));
    }

    /// Plays the level whose screen stands to its summary and leaves the summary by its button
    /// leaveBy (of "data/gui/start_end").
    test::HeadlessPlayer::Outcome PlayAndLeaveBy(const std::wstring& leaveBy)
    {
        test::HeadlessPlayer::Outcome out = mPlayer->PlayToSummary();
        if (!out.finished)
            return out;
        mPlayer->Wait(1.0f);
        out.finished = mPlayer->ClickElement(L"data/gui/start_end", leaveBy) &&
                       mPlayer->WaitFor([this] { return FindShown<LevelSummaryDialog>() == nullptr; }, 5.0f);
        return out;
    }

    /// Back to the main menu with no dialog open, by the back buttons of the level start and the
    /// level select.
    void BackToTheMenu()
    {
        for (int step = 0; step < 4; ++step)
        {
            mPlayer->Wait(1.5f);
            if (FindShown<LevelStartDialog>() != nullptr)
                ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"start/menu/sh"));
            else if (FindShown<LevelSelectDialog>() != nullptr)
                ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/level_select", L"menu/sh"));
            else if (MenuStands())
                return;
        }
        ADD_FAILURE() << "the main menu does not come back";
    }

    /// The record of the player name in "profiles.xml" as saved, parsed into document; null
    /// when there is none.
    const tinyxml2::XMLElement* SavedRecord(tinyxml2::XMLDocument& document, const std::string& name) const
    {
        const std::string text = mFolder.ReadFile(kProfilesFile);
        if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr)
            return nullptr;
        for (const tinyxml2::XMLElement* player = document.RootElement()->FirstChildElement("Profile");
             player != nullptr; player = player->NextSiblingElement("Profile"))
        {
            if (player->Attribute("name", name.c_str()) != nullptr)
                return player->FirstChildElement("GameProfile");
        }
        return nullptr;
    }

    /// The attribute of the saved record of player name; empty without one.
    std::string SavedOf(const std::string& name, const char* attribute) const
    {
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* record = SavedRecord(document, name);
        const char* value = record != nullptr ? record->Attribute(attribute) : nullptr;
        return value != nullptr ? value : std::string();
    }

    /// The pause veils on the frame manager's stack.
    int Veils() const
    {
        int veils = 0;
        for (const widget::FrameEntry& entry : Frames().GetStack())
            veils += dynamic_cast<const ShadowFrame*>(entry.frame) != nullptr ? 1 : 0;
        return veils;
    }

    /// The names of the saved players in order, then "|" and the current one.
    std::string SavedPlayers() const
    {
        tinyxml2::XMLDocument document;
        const std::string text = mFolder.ReadFile(kProfilesFile);
        if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr)
            return "unreadable";
        std::string names;
        for (const tinyxml2::XMLElement* player = document.RootElement()->FirstChildElement("Profile");
             player != nullptr; player = player->NextSiblingElement("Profile"))
            names += std::string(player->Attribute("name")) + " ";
        const char* current = document.RootElement()->Attribute("currentProfile");
        return names + "| " + (current != nullptr ? current : "");
    }
};

TEST_F(PlayerRoadTest, TheFirstStartToAnUpgradeAndOptionsAndTheNextStartTakesThemUp)
{
    const LargerWorkArea monitor;
    StartPlaying();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(mGame->GetWindow()->IsWindowed()) << "a first start fills the screen";
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetPlayerNameText()->GetText(), L"Guest");

    // Play: the first player's dialog proposes "Guest"; the player types a name of their own.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
    ProfilesDialog* profiles = Await<ProfilesDialog>();
    ASSERT_NE(profiles, nullptr);
    ASSERT_EQ(profiles->GetMode(), ProfilesDialog::FIRST_PROFILE);
    ASSERT_EQ(profiles->GetBoxes().size(), 1u);
    EXPECT_FALSE(profiles->GetNextButton()->IsVisible()) << "no next before a player exists";
    MakePlayer(0, "Nell");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(SavedPlayers().substr(SavedPlayers().find('|')), "| Nell");
    EXPECT_TRUE(profiles->GetNextButton()->IsVisible());
    Click(profiles->GetNextButton());

    // Next plays on into the first level, whose tutorial the player reads before playing it.
    EnterLevelFromItsStart();
    ASSERT_FALSE(HasFatalFailure());
    const test::HeadlessPlayer::Outcome won = PlayAndLeaveBy(L"end/next/next_in");
    ASSERT_TRUE(won.finished);
    ASSERT_GE(won.stars, 2) << "enough crystals for the first upgrade";
    GameProfile& progress = *GameProfile::Current();
    EXPECT_TRUE(progress.IsTutorialComplete(1));
    EXPECT_EQ(progress.GetLevelStars(0), won.stars);

    // The summary's next button opens the upgrade shop, which explains itself once; the player
    // buys the first level of the upgrade it shows first.
    UpgradeDialog* shop = Await<UpgradeDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(mPlayer->ReadTutorial()) << "the upgrades' tutorial";
    EXPECT_TRUE(progress.IsTutorialComplete(0));
    const int kind = shop->GetSelectedKind();
    const int crystals = progress.GetCrystals();
    const int price = std::stoi(shop->GetPrice());
    ASSERT_TRUE(shop->IsPlusShown());
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/upgrade", L"level/plus_sh"));
    mPlayer->Wait(0.5f);
    EXPECT_EQ(progress.GetUpgradeLevel(kind), 1);
    EXPECT_EQ(progress.GetCrystals(), crystals - price);
    EXPECT_EQ(shop->CountShownMarks(), 1);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/upgrade", L"done/sh"));
    const LevelStartDialog* next = Await<LevelStartDialog>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetLevel(), 1) << "done leads on to the second level";
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    // The options: a window, the effects quieter and the music louder.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/options/sh"));
    ASSERT_NE(Await<OptionsDialog>(), nullptr);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/options", L"main_options/window/nonsel"));
    mPlayer->Wait(0.5f);
    EXPECT_TRUE(mGame->GetWindow()->IsWindowed());
    const std::unique_ptr<file::ImageContainer> options =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/options");
    ASSERT_NE(options, nullptr);
    for (const auto& [bar, share] :
         {std::pair{L"main_options/sound/sound_bar", 0.2f}, std::pair{L"main_options/music/music_bar", 0.9f}})
    {
        const base::ImageInfo* info = options->GetImageInfo(bar);
        ASSERT_NE(info, nullptr);
        mPlayer->Click({static_cast<float>(info->rect.x) + static_cast<float>(info->rect.w) * share,
                        static_cast<float>(info->rect.y) + static_cast<float>(info->rect.h) / 2.0f});
        mPlayer->Wait(2.0f); // the knob glides there
    }
    const float sounds = SoundSystem::Instance()->GetSoundVolume();
    const float music = SoundSystem::Instance()->GetMusicVolume();
    EXPECT_LT(sounds, 0.35f);
    EXPECT_GT(music, 0.75f);
    EXPECT_EQ(SavedOf("Nell", "is_windowed"), "1");
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/options", L"buttons/menu/sh"));
    AwaitMenu();

    // The window closed: the game ends, and the next start on the same folder takes it all up.
    ASSERT_TRUE(mPlayer->CloseWindow());
    mPlayer.reset();
    RestartEngine();
    EXPECT_EQ(SavedPlayers().substr(SavedPlayers().find('|')), "| Nell");
    StartPlaying();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(mGame->IsWindowed()) << "the player's mode";
    EXPECT_TRUE(mGame->GetWindow()->IsWindowed());
    EXPECT_NEAR(SoundSystem::Instance()->GetSoundVolume(), sounds, 1e-6f) << "saved to six places";
    EXPECT_NEAR(SoundSystem::Instance()->GetMusicVolume(), music, 1e-6f);
    EXPECT_EQ(mGame->GetPlayerName(), L"Nell");
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetPlayerNameText()->GetText(), L"Nell");
    const GameProfile& again = *GameProfile::Current();
    EXPECT_EQ(again.GetLevelStars(0), won.stars);
    EXPECT_EQ(again.GetUpgradeLevel(kind), 1);
    EXPECT_EQ(again.GetCrystals(), crystals - price);
    EXPECT_TRUE(again.IsTutorialComplete(1));
    EXPECT_TRUE(again.IsTutorialComplete(0));
    EXPECT_FALSE(LogMentions(L"cannot"));
}

TEST_F(PlayerRoadTest, TwoPlayersMadeSwitchedAndOneRemovedEachKeepTheirProgressOnDisk)
{
    StartPlaying();
    ASSERT_FALSE(HasFatalFailure());

    // Ann, made in the players' dialog, wins the first level.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/profile/sh"));
    ProfilesDialog* profiles = Await<ProfilesDialog>();
    ASSERT_NE(profiles, nullptr);
    ASSERT_EQ(profiles->GetMode(), ProfilesDialog::EDIT_PROFILES);
    MakePlayer(0, "Ann");
    ASSERT_FALSE(HasFatalFailure());
    Click(profiles->GetMenuButton());
    AwaitMenu();
    EnterFirstLevel();
    ASSERT_FALSE(HasFatalFailure());
    const test::HeadlessPlayer::Outcome won = PlayAndLeaveBy(L"end/menu/menu_in");
    ASSERT_TRUE(won.finished);
    const int annCrystals = GameProfile::Current()->GetCrystals();
    ASSERT_GT(annCrystals, 0);
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    // Bob, made next, starts afresh; Ann's progress stays hers.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/profile/sh"));
    profiles = Await<ProfilesDialog>();
    ASSERT_NE(profiles, nullptr);
    MakePlayer(1, "Bob");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), 0);
    EXPECT_EQ(GameProfile::Current()->GetStoredLevelCount(), 0);
    EXPECT_FALSE(GameProfile::Current()->IsTutorialComplete(1)) << "no tutorial carries over";
    EXPECT_EQ(SavedOf("Ann", "crystals"), std::to_string(annCrystals));
    EXPECT_EQ(SavedOf("Bob", "crystals"), "0");

    // Switched back to Ann: her progress, her name on the menu.
    const std::vector<ProfileBox*> boxes = profiles->GetBoxes();
    Click(*boxes[0]);
    EXPECT_EQ(mGame->GetPlayerName(), L"Ann");
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), annCrystals);
    EXPECT_EQ(GameProfile::Current()->GetLevelStars(0), won.stars);
    EXPECT_TRUE(GameProfile::Current()->IsTutorialComplete(1));

    // Bob removed (asked first): Ann stays current, her progress untouched.
    Click(boxes[1]->GetButton(ProfileBox::BUTTON_DELETE));
    ASSERT_EQ(boxes[1]->GetState()->GetKind(), BoxState::KIND_REMOVE);
    Click(boxes[1]->GetButton(ProfileBox::BUTTON_YES));
    EXPECT_EQ(boxes[1]->GetState()->GetKind(), BoxState::KIND_EMPTY);
    Click(profiles->GetMenuButton());
    AwaitMenu();
    EXPECT_EQ(Menu()->GetPlayerNameText()->GetText(), L"Ann");
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), annCrystals);

    // On disk, read back by a new start: Ann alone and current, with her stars and crystals.
    ASSERT_TRUE(mPlayer->CloseWindow());
    mPlayer.reset();
    RestartEngine();
    const std::string players = SavedPlayers();
    EXPECT_EQ(players.find("Bob"), std::string::npos) << players;
    EXPECT_NE(players.find("Ann |"), std::string::npos) << players;
    EXPECT_EQ(players.substr(players.find('|')), "| Ann");
    EXPECT_EQ(SavedOf("Ann", "crystals"), std::to_string(annCrystals));
    StartPlaying();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mGame->GetPlayerName(), L"Ann");
    EXPECT_EQ(GameProfile::Current()->GetLevelStars(0), won.stars);
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), annCrystals);
}

TEST_F(PlayerRoadTest, ALostFocusOverTheMenuAndOverALevelShowsThePauseOnceAndAClickLiftsIt)
{
    StartPlaying();
    ASSERT_FALSE(HasFatalFailure());
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);

    // Over the menu: the veil; lost again within the pause, still the one veil.
    mPlayer->Focus(true);
    mPlayer->Focus(false);
    mPlayer->Wait(0.5f);
    EXPECT_TRUE(GameProfile::Current()->IsPaused());
    EXPECT_EQ(FindShown<ShadowFrame>(), menu->GetPauseFrame());
    mPlayer->Focus(true);
    mPlayer->Focus(false);
    mPlayer->Focus(true);
    mPlayer->Wait(1.0f);
    EXPECT_EQ(Veils(), 1);
    EXPECT_EQ(menu->GetPauseFrame()->GetProgress(), 1.0f) << "faded in";
    // A click on the play button under the veil lifts the veil and presses nothing.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
    mPlayer->Wait(1.5f);
    EXPECT_FALSE(GameProfile::Current()->IsPaused());
    EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);
    EXPECT_EQ(FindShown<ProfilesDialog>(), nullptr) << "the click went to the veil";

    // Over a level against the clock: the clock stands still until the click.
    constexpr int kTimeLevel = 18; // the first chapter's last time level, without a tutorial
    mPlayer->PlayLevel(kTimeLevel, "start_text");
    auto* screen = dynamic_cast<GameScreen*>(mGame->GetBoard());
    ASSERT_NE(screen, nullptr);
    GameField& field = *screen->GetField();
    ASSERT_TRUE(field.IsTimeMode());
    ASSERT_TRUE(mPlayer->WaitFor([&] { return field.GetState() == GameField::STATE_PLAY; }, 10.0f));
    mPlayer->Wait(0.5f);
    mPlayer->Focus(false);
    mPlayer->Wait(0.2f);
    ASSERT_TRUE(GameProfile::Current()->IsPaused());
    EXPECT_EQ(FindShown<ShadowFrame>(), screen->GetPauseFrame());
    const float left = field.GetTimeLine()->GetRemainingSeconds();
    mPlayer->Focus(true);
    mPlayer->Focus(false);
    mPlayer->Focus(true);
    mPlayer->Wait(3.0f);
    EXPECT_EQ(field.GetTimeLine()->GetRemainingSeconds(), left) << "the level stands still under the veil";
    EXPECT_EQ(Veils(), 1);
    mPlayer->Click({512.0f, 300.0f});
    mPlayer->Wait(1.5f);
    EXPECT_FALSE(GameProfile::Current()->IsPaused());
    EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);
    EXPECT_EQ(field.GetState(), GameField::STATE_PLAY);
    mPlayer->Wait(1.0f);
    EXPECT_LT(field.GetTimeLine()->GetRemainingSeconds(), left - 0.9f) << "the clock runs again";
}

} // namespace
