#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/ButtonListener.h"
#include "Framework/GameControlHelper.h"
#include "Game/Shell/Dialogs/MainMenuButtons.h"

#include <memory>
#include <string>
#include <vector>

namespace render
{
class ParticleEmitter;
}

class MainMenuButton;
class ShadowFrame;

/// The main menu, the board named "Menu" (the game plays its music by that name), built from the
/// layout "data/gui/main_menu": a meadow under drifting clouds with sun rays and fireflies, the
/// four buttons (play, players, options, exit) with the current player's name on its plate
/// between the players and the options button, the logo, the notice line at the bottom, and
/// sparkles on top.
///
/// The buttons, the plate and the name fade out (0.5 s) while a dialog is open and back in when
/// the last one has ended: the dialog navigator, whose menu it is while it exists, tells it.
/// Started with StartFadeIn (on the way back from a level) the whole menu fades in and, on its
/// second frame, goes on as its play button would. While the game is paused nothing moves.
///
/// A decorative effect the particle library does not have is left out (logged); a missing
/// layout element fails the build, and the game then has no menu to show.
class MainMenu : public widget::BaseBoard,
                 public widget::ButtonListener,
                 public gui::GameControlHelper,
                 public MainMenuButtons
{
public:
    /// Alpha per second of the buttons' fade: a whole fade takes 0.5 s.
    static constexpr float kFadeRate = 2.0f;

    /// A menu with notice as its bottom line, its buttons shown and opaque; it becomes the
    /// navigator's menu.
    explicit MainMenu(std::wstring notice);
    /// Deletes the buttons, stops being the navigator's menu; the layers go with the helper.
    ~MainMenu() override;
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    /// Builds the layers, the buttons and the texts from the layout. The first failure is
    /// returned (logged); a missing decorative effect is none.
    OBResultEnum Init() override;
    /// "Menu".
    std::string GetName() const override { return "Menu"; }

    /// Unless the game is paused: the background effects, the buttons' fade and a pending play.
    OBResultEnum OnUpdate(float dt) override;
    /// Play goes on through the game's screen flow; options, players and exit open their dialogs.
    OBResultEnum OnClick(widget::Button* button) override;

    /// The buttons fade in (visible) or out, and the name shows the greeted player.
    void SetButtonsVisible(bool visible) override;
    /// Shows text as the player's name.
    void SetPlayerName(const std::wstring& text);
    /// Fades the whole menu in from transparent: the next frame is skipped, the buttons are
    /// hidden (the caller shows them), and the frame after goes on as the play button would.
    void StartFadeIn();

    /// The play, players, options and exit buttons; null before Init made them.
    MainMenuButton* GetPlayButton() const { return mPlay; }
    MainMenuButton* GetProfilesButton() const { return mProfiles; }
    MainMenuButton* GetOptionsButton() const { return mOptions; }
    MainMenuButton* GetExitButton() const { return mExit; }
    /// The player's name and the notice line; null before Init made them.
    layer::TextLayer* GetPlayerNameText() const { return mPlayerName; }
    layer::TextLayer* GetNoticeText() const { return mNotice; }
    /// The plate beneath the player's name; null before Init made it.
    layer::ImageLayer* GetNamePlate() const { return mNamePlate; }
    /// The background effects that are playing, bottom first.
    const std::vector<render::ParticleEmitter*>& GetEmitters() const { return mEmitters; }
    /// The opacity of the buttons, the plate and the name.
    float GetMenuAlpha() const { return mMenuAlpha; }
    /// True while the buttons are to be shown.
    bool AreButtonsShown() const { return mButtonsShown; }
    /// True while a play waits for the fade-in's second frame.
    bool IsPlayPending() const { return mPendingPlay; }
    /// The pause veil shown over the menu while the game is paused, or null before Init.
    ShadowFrame* GetPauseFrame() const { return mPause.get(); }

private:
    /// Adds the effect name at (x, y), looping, run for preRun seconds, on top of the layers. An
    /// effect the library does not have is left out (logged) and gives OB_OK.
    OBResultEnum AddEmitterLayer(const std::string& name, float x, float y, float preRun);
    /// out := the button of the elements "buttons/" + name + "/in", "/ac" and "/sh", labelled
    /// with the "GUI" text labelKey in the game font of fontSize, bursting hoverEffect.
    OBResultEnum AddButton(const std::wstring& name, const std::wstring& labelKey, int fontSize,
                           const std::string& hoverEffect, MainMenuButton*& out);
    /// The plate and the player's name text at the middle of "buttons/player_name".
    OBResultEnum AddPlayerName();
    /// The notice line at half size, centred at the bottom of the virtual screen.
    OBResultEnum AddNotice();
    /// The buttons, the plate and the name take the menu's alpha.
    void ApplyAlpha();

    std::wstring mNoticeLine;
    bool mButtonsShown = true;
    float mMenuAlpha = 1.0f;
    std::vector<render::ParticleEmitter*> mEmitters;
    MainMenuButton* mPlay = nullptr;
    MainMenuButton* mProfiles = nullptr;
    MainMenuButton* mOptions = nullptr;
    MainMenuButton* mExit = nullptr;
    layer::TextLayer* mPlayerName = nullptr;
    layer::TextLayer* mNotice = nullptr;
    layer::ImageLayer* mNamePlate = nullptr;
    math::Vector3 mNameMiddle;
    bool mSkipNextUpdate = false;
    bool mPendingPlay = false;
    std::unique_ptr<ShadowFrame> mPause;
};
