// The game class on the generated data set, in this process: its start, the splash and the
// main menu with its music, the road from the menu into the first level and back driven by the
// mouse, the players it finds, the faults of a start without its data, and its end.
#include "Game/Shell/App/Game.h"

#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/SoundEffects.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/BaseBoard.h"
#include "Framework/GameWindow.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Field/GameCursor.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/App/DistributionInfo.h"
#include "Game/Shell/App/SplashScreen.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ButtonRates.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Game/Shell/Support/GameFixture.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/SdlEvents.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

namespace
{

/// A players' file: the players named (the first current), each with the game's record given
/// (empty: none).
std::string ProfilesXml(const std::vector<std::pair<std::string, std::string>>& players)
{
    std::string xml = "<Profiles currentProfile=\"" + (players.empty() ? std::string() : players[0].first) + "\">";
    for (const auto& [name, record] : players)
        xml += "<Profile name=\"" + name + "\">" + record + "</Profile>";
    return xml + "</Profiles>";
}

/// The audio library's clock held while it exists: a fade ends only when the test advances it.
struct HeldAudioClock
{
    HeldAudioClock() { bass::UseManualClock(true); }
    ~HeldAudioClock() { bass::UseManualClock(false); }
    HeldAudioClock(const HeldAudioClock&) = delete;
    HeldAudioClock& operator=(const HeldAudioClock&) = delete;
};

/// The reserved player's name, as the players' file holds it.
std::string ReservedName()
{
    const std::wstring name = file::Profiles::kDefaultProfileName;
    return std::string(name.begin(), name.end());
}

class GameTest : public test::GameFixture
{
protected:
    /// Starts the game on the whole data set and checks that it started.
    void Start(bool realRender = false) { ASSERT_EQ(StartGame(realRender), 0); }

    /// Runs frames until the splash has gone and the main menu stands (at most 20 s).
    void PassSplash()
    {
        for (int i = 0; i < 400 && (mGame->GetBoard() == nullptr || FindShown<SplashScreen>() != nullptr); ++i)
            Frame(0.05f);
        ASSERT_EQ(FindShown<SplashScreen>(), nullptr) << "the splash ends";
        ASSERT_NE(mGame->GetBoard(), nullptr) << "the main menu";
    }

    /// The name the main menu (the game's board) shows; empty without a menu.
    std::wstring GreetedOnTheMenu() const
    {
        const auto* menu = dynamic_cast<MainMenu*>(mGame->GetBoard());
        const layer::TextLayer* name = menu != nullptr ? menu->GetPlayerNameText() : nullptr;
        return name != nullptr ? name->GetText() : std::wstring();
    }

    /// The element record of the player name in the players' file as saved (parsed into
    /// document); null, with a test failure, when there is none.
    const tinyxml2::XMLElement* SavedRecord(tinyxml2::XMLDocument& document, const char* name, const char* record) const
    {
        const std::string text = mFolder.ReadFile(kProfilesFile);
        EXPECT_EQ(document.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS) << text;
        const tinyxml2::XMLElement* root = document.RootElement();
        for (const tinyxml2::XMLElement* player = root != nullptr ? root->FirstChildElement("Profile") : nullptr;
             player != nullptr; player = player->NextSiblingElement("Profile"))
        {
            if (std::string(player->Attribute("name")) == name && player->FirstChildElement(record) != nullptr)
                return player->FirstChildElement(record);
        }
        ADD_FAILURE() << "no " << record << " of " << name << " in " << text;
        return nullptr;
    }
};

TEST_F(GameTest, TheStartShowsTheSplashAndThenTheMainMenuWithItsMusic)
{
    Start();
    EXPECT_FALSE(mGame->IsWindowed()) << "no player asks for a window";
    EXPECT_FLOAT_EQ(ButtonGlowRate, 7.0f);
    EXPECT_FLOAT_EQ(ButtonPressRate, 10.0f);
    for (const wchar_t* font : {L"data/font/24", L"data/font/32", L"data/font/42"})
    {
        resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<render::BMFont>(font);
        EXPECT_TRUE(handle->IsLoaded()) << std::string(font, font + 12);
    }
    ASSERT_NE(GameConfig::Current(), nullptr);
    EXPECT_EQ(GameConfig::Current()->GetLevels().size(), 160u);
    ASSERT_NE(GameProfile::Current(), nullptr);
    EXPECT_EQ(DialogNavigator::Current(), &mGame->GetNavigator());
    EXPECT_EQ(GameFlow::Current(), mGame);
    EXPECT_FALSE(SoundEffects::Instance()->GetFileName(L"button_click").empty());
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetSoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetMusicVolume(), 0.5f);
    EXPECT_EQ(lang::GetText(L"GUI", L"NoSuchText"), L"") << "a missing text shows as nothing";
    EXPECT_EQ(gui::GuiDefaults::GetFont().Get(),
              resource::ResourceManager::Instance()->Get<render::BMFont>(L"data/font/24").Get())
        << "texts from layouts start in the smallest game font";
    ASSERT_NE(mGame->GetDistributionInfo(), nullptr);
    EXPECT_EQ(mGame->GetDistributionInfo()->GetNoticeLine(), L"(c) 2026 Vostrel Works. All rights reserved.");

    // The splash: the two generated logos, two seconds each, the menu's music not yet.
    Frame(0.0f);
    const SplashScreen* splash = FindShown<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(Frames().GetActiveFrame(), splash);
    EXPECT_NE(splash->GetLogo(0), nullptr);
    EXPECT_NE(splash->GetLogo(1), nullptr);
    EXPECT_EQ(splash->GetLogo(2), nullptr);
    EXPECT_TRUE(mGame->IsInMenu());
    EXPECT_EQ(SoundSystem::Instance()->GetCurrentTrack(), "");
    Wait(3.9f);
    ASSERT_NE(FindShown<SplashScreen>(), nullptr);
    EXPECT_EQ(FindShown<SplashScreen>()->GetIndex(), 1);

    // Then the main menu, with the menu's playlist, its buttons shown at once, greeting a guest
    // and showing the notice line.
    PassSplash();
    Frame(0.05f);
    const auto* menu = dynamic_cast<const MainMenu*>(mGame->GetBoard());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FindShown<widget::BaseBoard>(), menu);
    EXPECT_TRUE(mGame->IsInMenu());
    EXPECT_EQ(SoundSystem::Instance()->GetCurrentTrack(), "data/music/menu.ogg");
    EXPECT_TRUE(menu->AreButtonsShown());
    EXPECT_FLOAT_EQ(menu->GetMenuAlpha(), 1.0f);
    EXPECT_FALSE(menu->IsPlayPending());
    EXPECT_EQ(menu->GetPlayerNameText()->GetText(), L"Guest");
    EXPECT_EQ(menu->GetNoticeText()->GetText(), L"(c) 2026 Vostrel Works. All rights reserved.");
    EXPECT_EQ(menu->GetEmitters().size(), 4u);
    EXPECT_EQ(mGame->GetNavigator().GetMenu(), menu);
    EXPECT_TRUE(LogMentions(L"The main menu opens (fade-in off, buttons shown) for Guest"));
    EXPECT_FALSE(LogMentions(L"Start-up failed"));
}

TEST_F(GameTest, TheFirstLevelEnteredThroughTheScreenFlowPlaysItsStartTextWithTheGamesMusic)
{
    Start();
    PassSplash();
    const widget::BaseBoard* menu = mGame->GetBoard();
    const HeldAudioClock clock;

    // Through the screen flow the screens below the game use, as the level start will.
    ASSERT_EQ(GameFlow::Current()->StartLevel(0), 0);
    EXPECT_FALSE(mGame->IsInMenu());
    EXPECT_EQ(SoundSystem::Instance()->GetNextTrack(), "data/music/game1.ogg") << "the menu's track fades into it";
    auto* screen = dynamic_cast<GameScreen*>(mGame->GetBoard());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetLevel(), 0);
    ASSERT_NE(screen->GetField(), nullptr);
    Frame(0.0f);
    EXPECT_EQ(FindShown<widget::BaseBoard>(), screen) << "the level's screen replaced the menu's place";
    EXPECT_NE(screen, menu);

    // The panels slide in, the chips drop in, and the start text shows for a while.
    const GameField& field = *screen->GetField();
    for (int i = 0; i < 200 && field.GetState() != GameField::STATE_START_TEXT; ++i)
        Frame(0.05f);
    ASSERT_EQ(field.GetState(), GameField::STATE_START_TEXT);
    Wait(0.5f);
    EXPECT_TRUE(field.GetState() == GameField::STATE_START_TEXT || field.GetState() == GameField::STATE_PLAY);
    EXPECT_FALSE(LogMentions(L"cannot"));
    bass::AdvanceClock(1100);
    Frame(0.05f);
    EXPECT_EQ(SoundSystem::Instance()->GetCurrentTrack(), "data/music/game1.ogg");

    // Back to the menu, fading in, with the menu's music.
    EXPECT_EQ(GameFlow::Current()->ShowMainMenu(true, false), 0);
    EXPECT_TRUE(mGame->IsInMenu());
    const auto* back = dynamic_cast<const MainMenu*>(mGame->GetBoard());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->AreButtonsShown());
    EXPECT_TRUE(back->IsPlayPending());
    EXPECT_FLOAT_EQ(back->GetMenuAlpha(), 0.0f);
    EXPECT_EQ(SoundSystem::Instance()->GetNextTrack(), "data/music/menu.ogg");
    bass::AdvanceClock(1100);
    Frame(0.05f);
    EXPECT_EQ(SoundSystem::Instance()->GetCurrentTrack(), "data/music/menu.ogg");
    EXPECT_EQ(FindShown<GameScreen>(), nullptr);
}

TEST_F(GameTest, ALevelThatCannotBeSetUpLeavesTheMainMenuNotAnEmptyWindow)
{
    struct Case
    {
        const char* name;
        int level;
        const char* missing; // null: the whole data set
        const wchar_t* named;
    };
    const Case cases[] = {
        {"no such level", 160, nullptr, L"Level index 160 has no background"},
        {"no quest icons", 0, "data/gui/quest_icons", L"data/gui/quest_icons"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        ClearLog();
        CopyDataSet();
        Start();
        PassSplash();
        if (c.missing != nullptr)
            std::filesystem::remove_all(mFolder.Path() / c.missing);
        EXPECT_NE(GameFlow::Current()->StartLevel(c.level), 0);
        EXPECT_TRUE(LogMentions(c.named));
        EXPECT_TRUE(LogMentions(L"cannot be played; back to the main menu"));
        EXPECT_TRUE(mGame->IsInMenu());
        EXPECT_EQ(SoundSystem::Instance()->GetCurrentTrack(), "data/music/menu.ogg");
        EXPECT_NE(SoundSystem::Instance()->GetNextTrack(), "data/music/game1.ogg") << "the menu's music plays on";
        Frame(0.05f);
        ASSERT_NE(dynamic_cast<MainMenu*>(mGame->GetBoard()), nullptr);
        EXPECT_EQ(FindShown<widget::BaseBoard>(), mGame->GetBoard());
        EXPECT_EQ(FindShown<GameScreen>(), nullptr);
    }
}

TEST_F(GameTest, TheGamesCursorStartsAtThePointerFollowsItAndHidesTheSystemCursor)
{
    // The pointer rests inside the first game's window, away from its corner.
    Start();
    test::SdlEvents(mGame->GetWindow()->GetHandle()).Motion(200, 150);
    ASSERT_EQ(mGame->GetWindow()->Update(0.05f), 0);
    const auto* cursor = dynamic_cast<const GameCursor*>(Frames().GetCursor());
    ASSERT_NE(cursor, nullptr);
    const math::Vector2 moved = mGame->ConvertPoint({200.0f, 150.0f});
    EXPECT_EQ(cursor->GetLayer()->GetPosition(), math::Vector3(moved.x, moved.y, 0.0f)) << "it follows the pointer";

    // A game started with the pointer there shows its cursor there at once.
    RestartEngine();
    SDL_ShowCursor(SDL_ENABLE);
    Start();
    cursor = dynamic_cast<const GameCursor*>(Frames().GetCursor());
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->GetImageLayer(), nullptr);
    EXPECT_NE(cursor->GetImageLayer()->GetImage(), nullptr);
    const math::Vector2 pointer = mGame->ConvertPoint(mGame->GetWindow()->GetCursorPosition());
    ASSERT_GT(pointer.x, 0.0f) << "the pointer is still where the first game left it";
    EXPECT_EQ(cursor->GetLayer()->GetPosition(), math::Vector3(pointer.x, pointer.y, 0.0f));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the full-screen window hides the system cursor";
}

TEST_F(GameTest, EveryFileTheStartCannotDoWithoutEndsItWithOneAndIsNamed)
{
    struct Case
    {
        const char* missing;
        const wchar_t* named;
    };
    const Case cases[] = {
        {"data/font/24.fnt", L"the font data/font/24 cannot be loaded"},
        {"data/font/32.fnt", L"the font data/font/32 cannot be loaded"},
        {"data/font/42_0.png", L"the font data/font/42 cannot be loaded"},
        {"data/levels.xml", L"needs data/levels.xml"},
        {"data/game.xml", L"data/game.xml has no \"Brannic\" element"},
        {"data/gui/cursor.png", L"the cursor data/gui/cursor cannot be made"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        RestartEngine();
        CopyDataSet({c.missing});
        EXPECT_EQ(StartGame(), 1);
        EXPECT_EQ(mGame->GetExitCode(), 1);
        EXPECT_TRUE(LogMentions(c.named));
        EXPECT_TRUE(LogMentions(L"Start-up failed"));
        EXPECT_EQ(mGame->GetFrameManager()->GetStack().size(), 0u) << "no splash over an empty window";
        EXPECT_TRUE(mGame->GetWindow()->IsFinishing()) << "the window goes at once";
    }
}

TEST_F(GameTest, TheWindowModeOfTheCurrentPlayerIsWindowedOnlyForExactlyOne)
{
    struct Case
    {
        const char* record; // null: a player without the game's record
        bool windowed;
    };
    const Case cases[] = {
        {"<GameProfile crystals=\"0\" last_cluster=\"0\" is_windowed=\"1\"/>", true},
        {"<GameProfile crystals=\"0\" last_cluster=\"0\" is_windowed=\"0\"/>", false},
        {"<GameProfile crystals=\"0\" last_cluster=\"0\" is_windowed=\"true\"/>", false},
        {"<GameProfile crystals=\"0\" last_cluster=\"0\" is_windowed=\"01\"/>", false},
        {"<GameProfile crystals=\"0\" last_cluster=\"0\"/>", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record != nullptr ? c.record : "no record");
        RestartEngine();
        WriteProfiles(ProfilesXml({{"Ann", c.record != nullptr ? c.record : ""}}));
        Game* game = MakeGame();
        ASSERT_NE(game, nullptr);
        file::UserDataFileContainer::Instance()->SetRootPath(mFolder.WidePath("Vostrel Works/Tamberlit/"));
        ASSERT_EQ(game->LoadSettings(), 0);
        EXPECT_EQ(game->IsWindowed(), c.windowed);
    }
}

TEST_F(GameTest, PlayOpensTheFirstPlayersDialogUntilARealPlayerExistsAndGreetsAGuest)
{
    struct Case
    {
        const char* name;
        std::string profiles; // empty: no file
        const char* opened;   // null: the first player's dialog
        std::wstring greeted;
    };
    const std::string played =
        "<GameProfile crystals=\"3\" last_cluster=\"0\"><Level num=\"0\" stars=\"2\"/></GameProfile>";
    const Case cases[] = {
        {"no players' file", "", nullptr, L"Guest"},
        {"only the reserved player", ProfilesXml({{ReservedName(), played}}), nullptr, L"Guest"},
        {"a new player", ProfilesXml({{"Ann", ""}, {ReservedName(), ""}}), "level start", L"Ann"},
        {"a player who played", ProfilesXml({{"Ann", played}}), "level select", L"Ann"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        std::filesystem::remove(mFolder.Path() / kProfilesFile);
        if (!c.profiles.empty())
            WriteProfiles(c.profiles);
        ASSERT_EQ(StartGame(), 0);
        EXPECT_EQ(mGame->GetPlayerName(), c.greeted);
        if (c.opened == nullptr)
        {
            EXPECT_EQ(mGame->Play(), OB_OK);
            Frame(0.0f);
            const auto* dialog = FindShown<ProfilesDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetMode(), ProfilesDialog::FIRST_PROFILE);
            continue;
        }
        EXPECT_EQ(mGame->Play(), OB_OK);
        Frame(0.0f);
        const bool levelStart = std::string(c.opened) == "level start";
        EXPECT_EQ(FindShown<LevelStartDialog>() != nullptr, levelStart);
        EXPECT_EQ(FindShown<LevelSelectDialog>() != nullptr, !levelStart);
    }
}

TEST_F(GameTest, TheFirstPlayersDialogMakesThePlayerAndPlaysOnIntoTheFirstLevel)
{
    std::filesystem::remove(mFolder.Path() / kProfilesFile);
    Start();
    PassSplash();
    ASSERT_EQ(mGame->Play(), OB_OK);
    Wait(1.0f);
    auto* dialog = FindShown<ProfilesDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetBoxes().size(), 1u);
    ProfileBox* box = dialog->GetBoxes()[0];
    // The proposed name, confirmed; the game greets the new player.
    ASSERT_EQ(box->OnClick(box->GetButton(ProfileBox::BUTTON_DONE)), OB_OK);
    EXPECT_EQ(mGame->GetPlayerName(), L"Guest");
    EXPECT_EQ(GreetedOnTheMenu(), L"Guest");
    ASSERT_EQ(dialog->OnClick(dialog->GetNextButton()), OB_OK);
    Wait(1.0f);
    EXPECT_EQ(FindShown<ProfilesDialog>(), nullptr);
    EXPECT_NE(FindShown<LevelStartDialog>(), nullptr) << "played on: a new player starts at the first level";
    tinyxml2::XMLDocument saved;
    const tinyxml2::XMLElement* record = SavedRecord(saved, "Guest", "GameProfile");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->Attribute("crystals"), "0");
}

TEST_F(GameTest, ChoosingAnotherPlayerTakesThatPlayersProgressAndVolumes)
{
    WriteProfiles(ProfilesXml({{"Ann", "<GameProfile crystals=\"4\" last_cluster=\"0\" sounds_volume=\"0.250000\" "
                                       "music_volume=\"0.750000\" is_windowed=\"0\"/>"},
                               {"Bob", "<GameProfile crystals=\"9\" last_cluster=\"0\" sounds_volume=\"0.800000\" "
                                       "music_volume=\"0.100000\" is_windowed=\"0\"/>"}}));
    Start();
    PassSplash();
    ASSERT_EQ(mGame->GetNavigator().ShowProfiles(nullptr), OB_OK);
    Wait(1.0f);
    auto* dialog = FindShown<ProfilesDialog>();
    ASSERT_NE(dialog, nullptr);
    ProfileBox* bob = dialog->GetBoxes()[1];
    ASSERT_EQ(bob->OnMouseDown({}, 0), OB_OK);
    ASSERT_EQ(bob->OnMouseUp({}, 0), OB_OK);
    EXPECT_EQ(mGame->GetPlayerName(), L"Bob");
    EXPECT_EQ(GreetedOnTheMenu(), L"Bob");
    ASSERT_NE(GameProfile::Current(), nullptr);
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), 9);
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetMusicVolume(), 0.1f);
    ASSERT_EQ(GameProfile::Current()->SetCrystals(10), OB_OK);
    tinyxml2::XMLDocument saved;
    const tinyxml2::XMLElement* ann = SavedRecord(saved, "Ann", "GameProfile");
    ASSERT_NE(ann, nullptr);
    EXPECT_STREQ(ann->Attribute("crystals"), "4");
    EXPECT_STREQ(ann->Attribute("sounds_volume"), "0.250000");
    tinyxml2::XMLDocument savedAgain;
    const tinyxml2::XMLElement* record = SavedRecord(savedAgain, "Bob", "GameProfile");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->Attribute("crystals"), "10");
    EXPECT_STREQ(record->Attribute("music_volume"), "0.100000");
}

TEST_F(GameTest, AScreenWithoutAPlaylistKeepsTheMusicPlaying)
{
    Start();
    mGame->PlayMusic(Game::kGameMusic);
    SoundSystem* sound = SoundSystem::Instance();
    EXPECT_EQ(sound->GetCurrentTrack(), "data/music/game1.ogg");
    EXPECT_EQ(sound->GetNextTrack(), "data/music/game2.ogg");
    for (const char* screen : {"Nowhere", "", "Brannic"})
    {
        SCOPED_TRACE(screen);
        mGame->PlayMusic(screen);
        EXPECT_EQ(sound->GetCurrentTrack(), "data/music/game1.ogg");
        EXPECT_EQ(sound->GetNextTrack(), "data/music/game2.ogg");
    }
    EXPECT_TRUE(LogMentions(L"data/game.xml gives no music for Nowhere"));
}

TEST_F(GameTest, TheGamesFrameLetsTheNextTrackStartWhenTheFadeEnds)
{
    Start();
    PassSplash();
    SoundSystem* sound = SoundSystem::Instance();
    ASSERT_EQ(sound->GetCurrentTrack(), "data/music/menu.ogg");
    const HeldAudioClock clock;
    mGame->PlayMusic(Game::kGameMusic);
    EXPECT_EQ(sound->GetCurrentTrack(), "data/music/menu.ogg") << "the menu's track fades out first";
    bass::AdvanceClock(1100);
    EXPECT_EQ(sound->GetCurrentTrack(), "data/music/menu.ogg") << "the fade's end waits for the main thread";
    Frame(0.05f);
    EXPECT_EQ(sound->GetCurrentTrack(), "data/music/game1.ogg") << "the game's frame acts on it";
}

TEST_F(GameTest, APlaylistIsReadFromTheMusicTableOfTheGameDocument)
{
    struct Case
    {
        const char* document;
        const char* screen;
        bool found;
        std::vector<std::string> playlist;
    };
    const Case cases[] = {
        {"<Game><Music><Menu tracks=\"menu.ogg\"/></Music></Game>", "Menu", true, {"data/music/menu.ogg"}},
        {"<Game><Music><Game tracks=\" a ,,b,\"/></Music></Game>", "Game", true, {"data/music/a", "data/music/b"}},
        {"<Game><Music><Menu tracks=\"\"/></Music></Game>", "Menu", true, {}},
        {"<Game><Music><Menu/></Music></Game>", "Menu", false, {"kept"}},
        {"<Game><Music><Game tracks=\"a.ogg\"/></Music></Game>", "Menu", false, {"kept"}},
        {"<Game><Menu tracks=\"a.ogg\"/></Game>", "Menu", false, {"kept"}},
        {"", "Menu", false, {"kept"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.document);
        tinyxml2::XMLDocument document;
        document.Parse(c.document);
        std::vector<std::string> playlist{"kept"};
        EXPECT_EQ(Game::FindPlaylist(document, c.screen, playlist), c.found);
        EXPECT_EQ(playlist, c.playlist);
    }
}

TEST_F(GameTest, LosingTheFocusDuringTheSplashHoldsTheSoundButPausesNothing)
{
    Start();
    mGame->PlayMusic(Game::kMenuMusic);
    mGame->OnDeactivate();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_FALSE(GameProfile::Current()->IsPaused()) << "no screen would clear the pause";
    mGame->OnActivate();
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // After the splash the pause is set, and activation does not clear it.
    PassSplash();
    mGame->OnDeactivate();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(GameProfile::Current()->IsPaused());
    mGame->OnActivate();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(GameProfile::Current()->IsPaused());
}

TEST_F(GameTest, AWindowLosingTheFocusDuringALevelShowsThePauseOnceAndAClickLiftsIt)
{
    Start();
    PassSplash();
    constexpr int kLevel = 2; // a level without a tutorial
    ASSERT_EQ(GameFlow::Current()->StartLevel(kLevel), 0);
    Frame(0.0f);
    auto* screen = dynamic_cast<GameScreen*>(mGame->GetBoard());
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 400 && screen->GetField()->GetState() != GameField::STATE_PLAY; ++i)
        Frame(0.05f);
    ASSERT_EQ(screen->GetField()->GetState(), GameField::STATE_PLAY);

    // The system's focus events reach the game through its window's messages.
    framework::GameWindow* window = mGame->GetWindow();
    test::SdlEvents events(window->GetHandle());
    const auto pump = [&](int frames)
    {
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(window->Update(0.05f), 0);
    };
    events.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump(2);
    ASSERT_FALSE(GameProfile::Current()->IsPaused());
    events.Window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump(2);
    ASSERT_TRUE(GameProfile::Current()->IsPaused());
    EXPECT_TRUE(screen->IsPauseShown());
    EXPECT_EQ(FindShown<ShadowFrame>(), screen->GetPauseFrame());

    // Focus back and lost again within the pause: still the one veil, shown once.
    events.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump(2);
    events.Window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump(20);
    int veils = 0;
    for (const widget::FrameEntry& entry : Frames().GetStack())
        veils += dynamic_cast<const ShadowFrame*>(entry.frame) != nullptr ? 1 : 0;
    EXPECT_EQ(veils, 1);
    EXPECT_EQ(screen->GetPauseFrame()->GetProgress(), 1.0f) << "faded in";
    EXPECT_EQ(screen->GetField()->GetState(), GameField::STATE_PLAY);

    // A click anywhere fades it out; then the pause has ended and the level goes on.
    events.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    const int x = window->GetClientSize().width / 2;
    const int y = window->GetClientSize().height / 3;
    events.Motion(x, y);
    events.Button(SDL_BUTTON_LEFT, true, x, y);
    events.Button(SDL_BUTTON_LEFT, false, x, y);
    pump(30);
    EXPECT_FALSE(GameProfile::Current()->IsPaused());
    EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);
    EXPECT_FALSE(screen->IsPauseShown());
}

TEST_F(GameTest, TheEndSavesTheProgressWithTheVolumesAndTheWindowMode)
{
    WriteProfiles(ProfilesXml({{"Ann", "<GameProfile crystals=\"4\" last_cluster=\"0\" sounds_volume=\"0.250000\" "
                                       "music_volume=\"0.750000\" is_windowed=\"0\"/>"}}));
    Start();
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetSoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(SoundSystem::Instance()->GetMusicVolume(), 0.75f);
    PassSplash();
    SoundSystem::Instance()->SetMusicVolume(0.5f);
    std::filesystem::remove(mFolder.Path() / kProfilesFile);

    RestartEngine();
    EXPECT_EQ(GameProfile::Current(), nullptr);
    EXPECT_EQ(GameConfig::Current(), nullptr);
    EXPECT_EQ(DialogNavigator::Current(), nullptr);
    EXPECT_EQ(GameFlow::Current(), nullptr);
    tinyxml2::XMLDocument saved;
    const tinyxml2::XMLElement* record = SavedRecord(saved, "Ann", "GameProfile");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->Attribute("crystals"), "4");
    EXPECT_STREQ(record->Attribute("sounds_volume"), "0.250000");
    EXPECT_STREQ(record->Attribute("music_volume"), "0.500000");
    EXPECT_STREQ(record->Attribute("is_windowed"), "0");
}

TEST_F(GameTest, ADamagedRecordIsKeptAsideAndThePlayerStartsAfresh)
{
    const std::string damaged = "<GameProfile crystals=\"12\" last_cluster=\"0\"><Level num=\"0\"/></GameProfile>";
    WriteProfiles(ProfilesXml({{"Ann", damaged}, {"Bob", ""}}));
    Start();
    EXPECT_TRUE(LogMentions(L"The progress of player \"Ann\" cannot be read"));
    ASSERT_NE(GameProfile::Current(), nullptr);
    EXPECT_EQ(GameProfile::Current()->GetCrystals(), 0);
    EXPECT_EQ(mGame->GetPlayerName(), L"Ann");
    Frame(0.0f);
    EXPECT_NE(FindShown<SplashScreen>(), nullptr) << "the game goes on";

    tinyxml2::XMLDocument saved;
    const tinyxml2::XMLElement* kept = SavedRecord(saved, "Ann", "DamagedGameProfile");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept->Attribute("crystals"), "12");
    EXPECT_NE(kept->FirstChildElement("Level"), nullptr);
    const tinyxml2::XMLElement* fresh = SavedRecord(saved, "Ann", "GameProfile");
    ASSERT_NE(fresh, nullptr);
    EXPECT_STREQ(fresh->Attribute("crystals"), "0");
    EXPECT_STREQ(saved.RootElement()->Attribute("currentProfile"), "Ann");
}

TEST_F(GameTest, TheSplashsFirstLogoReadBackThroughTheRenderer)
{
    Start(true);
    auto* device = dynamic_cast<render::RenderDX9*>(mGame->GetRender());
    ASSERT_NE(device, nullptr);
    Wait(1.0f); // the first logo at full opacity
    const test::SurfacePixels frame = test::ReadRenderTarget(*device);
    ASSERT_EQ(frame.width, 1024u);
    ASSERT_EQ(frame.height, 768u);
    EXPECT_TRUE(test::WritePng(test::OutputFolder() + "/splash_frame.png", frame.width, frame.height, frame.values));
    // The maker's logo: plum all round, the cream name below the four chips.
    for (const auto& [x, y] : {std::pair{20u, 20u}, std::pair{1000u, 740u}})
    {
        const std::uint32_t pixel = frame.At(x, y);
        EXPECT_GT((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF) << "plum, more red than green " << x << " " << y;
        EXPECT_GT(pixel & 0xFF, (pixel >> 8) & 0xFF) << "plum, more blue than green " << x << " " << y;
    }
    unsigned cream = 0;
    for (unsigned x = 300; x < 724; ++x)
        cream += ((frame.At(x, 495) >> 8) & 0xFF) > 200 ? 1 : 0;
    EXPECT_GT(cream, 20u) << "the maker's name";
}

} // namespace
