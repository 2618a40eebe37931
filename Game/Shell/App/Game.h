#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLDocument;
}

class DistributionInfo;
class GameConfig;
class GameProfile;
class SplashScreen;

/// The game's application. Before the window exists it mounts the data pack, loads the texts,
/// the window caption and the players, and takes the window mode from the current player. Once
/// the window and the renderer exist it shows the splash and presents its first frame, then
/// loads the fonts, the particle effects, the configuration and the player's progress
/// (publishing both), the sound effects and volumes and the cursor; then it moves between the
/// main menu and the level's screen, each with its own music. The dialogs are opened through its DialogNavigator; the
/// screens and dialogs below it reach the screen flow through GameFlow, which the game is while it exists.
///
/// A start that fails on the data it cannot do without (a font, the levels sheet, the chapter
/// threshold, the cursor) names the file in the log, which also goes to stderr, and ends the
/// program with 1. A player's progress that cannot be read is kept aside in the player's record
/// as "DamagedGameProfile" and the player starts afresh. At the end the progress is saved.
class Game : public framework::GameApplication, public GameFlow
{
public:
    /// The playlist of the main menu in "data/game.xml".
    static constexpr const char* kMenuMusic = "Menu";
    /// The playlist of the level's screen in "data/game.xml".
    static constexpr const char* kGameMusic = "Game";

    /// A virtual screen of 1024 × 768, up to 1366 wide; the user-data folder
    /// "Vostrel Works/Tamberlit"; in the menu; the game becomes the current GameFlow and its
    /// navigator the current one.
    Game();
    /// Deletes the sounds, saves the progress, removes every frame, lets go of the particle
    /// atlases and the fonts, then of the configuration, the notice and the progress, which are
    /// withdrawn, as is the game as the GameFlow.
    ~Game() override;

    /// Before the window: mounts "data/" on "data.dat", loads "data/en_lang.xml" (a missing text
    /// shows as nothing), takes the window caption from it, loads the players, asks for a window
    /// when the current player's "is_windowed" is exactly "1" (else the full screen) and reads the
    /// notice line. Returns 0.
    int LoadSettings() override;
    /// Starts decoding the splash's first logo, which its first frame shows.
    void DecodeAhead() override;
    /// Once the window and the renderer exist: the button rates, the splash with its first frame
    /// presented (the splash goes on in real time from it), the fonts, the particle effects, the
    /// configuration and the progress (published), the sound effects, the volumes and the cursor.
    /// 1 when the splash cannot be shown or a font, the configuration or the cursor cannot be had
    /// (named in the log); 0 otherwise.
    int StartGame() override;
    /// The sound system's pending track changes; the effects' clock unless the game is paused.
    int UpdateGame(float dt) override;
    /// The window is active again: the sound goes on (the pause stays until the pause frame
    /// clears it).
    void OnActivate() override;
    /// The window lost the focus: the sound holds and, once the splash is over, the game is paused.
    void OnDeactivate() override;

    /// The splash has ended: the main menu, without fade-in, its buttons shown.
    void OnSplashFinished();
    /// Shows the main menu with its music, greeting the player (GetPlayerName). With fadeIn it
    /// fades in from transparent and then goes on by itself as its play button would; its
    /// buttons are shown or not. The board's error is returned (logged).
    int ShowMainMenu(bool fadeIn, bool showButtons) override;
    /// Shows the game screen of level (0-based) with its music ("Game"). A screen that cannot be
    /// set up (no such level, a missing layout or scene) is logged and the main menu comes back
    /// in its place; its error is returned.
    int StartLevel(int level) override;
    /// The main menu's play: the first player's dialog when no player but the reserved one
    /// exists; else the level select when the player has played a level, the first level's
    /// start otherwise. The navigator's result is returned.
    OBResultEnum Play() override;
    /// The current player has changed: that player's volumes are heard, and the main menu (when
    /// it is the board) greets GetPlayerName; logged. The window mode stays as it is until the
    /// next start.
    void OnPlayerChanged() override;
    /// Switches the music to the playlist of screenName in "data/game.xml" ("Music", the
    /// screen's element, its "tracks": comma-separated files under "data/music/"). Nothing for an
    /// empty name; a screen without a playlist keeps the music playing.
    void PlayMusic(const std::string& screenName);

    /// The name the main menu greets: the current player's, or the "GUI" text "Guest" when no
    /// player but the reserved one exists.
    std::wstring GetPlayerName() const;
    /// True while the main menu is the current board, false during a level.
    bool IsInMenu() const override { return mInMenu; }
    /// The notice line and the names of the maker and the product; null before the settings.
    const DistributionInfo* GetDistributionInfo() const { return mDistribution.get(); }
    /// The dialog navigator.
    DialogNavigator& GetNavigator() { return mNavigator; }

    /// Finds the playlist of screenName in document (root, "Music", screenName, "tracks"):
    /// true with out := "data/music/" + each track (trimmed, empty ones skipped); false, out
    /// untouched, when an element or the attribute is missing.
    static bool FindPlaylist(const tinyxml2::XMLDocument& document, const std::string& screenName,
                             std::vector<std::string>& out);

private:
    /// Shows the splash (shown: it) with its first logo, presents its first frame and loads its
    /// later logos; 1, logged, when it cannot be shown.
    int ShowSplash(SplashScreen*& shown);
    /// What the start loads while the splash is seen: the fonts, the particle effects, the
    /// configuration, the progress, the sound and the cursor; 1, logged, at the first that
    /// cannot be had.
    int LoadBehindSplash();
    /// Loads the three game fonts; 1, logged, at the first that cannot be had.
    int LoadFonts();
    /// Loads and publishes the configuration; 1, logged, when it cannot be loaded.
    int LoadConfig();
    /// Loads and publishes the player's progress; a damaged record is kept aside and the
    /// player starts afresh (logged).
    void LoadProfile();
    /// The sound and music volumes of the current player's record (0.5 where missing).
    void ApplyVolumes();
    /// The game's cursor ("data/gui/cursor") at the pointer, owned by the frame manager, in
    /// place of the system's; 1, logged, when it cannot be made.
    int ShowCursor();

    std::array<resource::ResourcePtr, 3> mFonts;
    DialogNavigator mNavigator;
    std::unique_ptr<GameConfig> mConfig;
    std::unique_ptr<GameProfile> mProfile;
    std::unique_ptr<DistributionInfo> mDistribution;
    bool mInMenu = true;
    bool mSplashShowing = false;
};
