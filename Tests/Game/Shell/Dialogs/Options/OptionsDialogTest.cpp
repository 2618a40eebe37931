#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Core/App/MonitorInfo.h"
#include "Core/Base/MessageDispatcher.h"
#include "Core/Base/SwitchScreenModeMessage.h"
#include "Core/Sound/SoundSystem.h"
#include "Framework/GameApplication.h"
#include "Framework/GameWindow.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Game/Shell/Kit/BrannicSwitchButton.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using ScreenModeMessages = base::MessageDispatcher<SwitchScreenModeMessage>;

/// The options of the generated layout "data/gui/options" with the game's effects (in 0.35 s,
/// out 0.25 s), on a 1920 × 1080 monitor on which a window fits, at the effects volume 0.5 and
/// the music volume 0.3, the player's progress published.
class OptionsDialogTest : public test::ProgressFixture
{
protected:
    void SetUp() override
    {
        ProgressFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseGameEffects();
        app::MonitorInfo monitor;
        monitor.width = monitor.workWidth = 1920;
        monitor.height = 1080;
        monitor.workHeight = 1040;
        monitor.primary = true;
        mApp->GetMonitorList().Clear();
        mApp->GetMonitorList().Add(monitor);
        SoundSystem::Instance()->SetSoundVolume(0.5f);
        SoundSystem::Instance()->SetMusicVolume(0.3f);
    }

    /// Opens the options and lets their show effect end.
    OptionsDialog* Open()
    {
        EXPECT_EQ(mNavigator->ShowOptions(nullptr), OB_OK);
        Frame(0.0f);
        auto* dialog = FindShown<OptionsDialog>();
        Wait(0.4f);
        return dialog;
    }

    /// True when the game runs in a window.
    bool Windowed() const { return mApp->GetWindow()->IsWindowed(); }

    /// Alt+Enter pressed and let go; the window's ticks run until the switch is done.
    void AltEnter()
    {
        framework::GameWindow* window = mApp->GetWindow();
        test::SdlEvents events(window->GetHandle());
        events.Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
        events.Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
        events.Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
        events.Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
        const bool before = window->IsWindowed();
        for (int tick = 0; tick < 20 && window->IsWindowed() == before; ++tick)
            window->Update(0.01f);
        EXPECT_NE(window->IsWindowed(), before) << "Alt+Enter switched";
    }

    /// The screen point "x y" of the slider's knob pivot moved by dx.
    static std::string Knob(const BrannicSlider& slider, float dx)
    {
        std::ostringstream point;
        point << slider.GetPosition().x + slider.GetKnobX() + dx << " " << slider.GetPosition().y;
        return point.str();
    }
};

TEST_F(OptionsDialogTest, TheSwitchOfTheCurrentModeIsSelectedWhenTheDialogOpens)
{
    const struct
    {
        const char* name;
        bool windowed;
    } modes[] = {{"full screen", false}, {"in a window", true}};
    for (const auto& mode : modes)
    {
        SCOPED_TRACE(mode.name);
        if (Windowed() != mode.windowed)
        {
            ASSERT_EQ(mApp->SwitchScreenMode(), 0);
        }
        ASSERT_EQ(Windowed(), mode.windowed);
        OptionsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetWindowSwitch()->IsSelected(), mode.windowed);
        EXPECT_EQ(dialog->GetFullScreenSwitch()->IsSelected(), !mode.windowed);
        ClickOn(L"data/gui/options", L"buttons/menu/in");
        Wait(0.3f);
        EXPECT_EQ(FindShown<OptionsDialog>(), nullptr) << "the menu button closes it";
    }
    EXPECT_EQ(Saves(), 0) << "opening and closing saves nothing";
}

TEST_F(OptionsDialogTest, TheSwitchesFollowEverySwitchOfTheModeAndAClickSavesIt)
{
    ASSERT_FALSE(Windowed());
    OptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Each step: what happens, then the mode, the saves so far and the saved mode.
    const struct
    {
        const char* step;
        bool windowed;
        int saves;
        const char* saved;
    } steps[] = {
        {"click full screen", false, 0, ""}, // selected: it takes no click
        {"click window", true, 1, "1"},
        {"message window", true, 1, "1"}, // the mode shown already: nothing changes
        {"Alt+Enter", false, 1, "1"},     // followed, not saved here
        {"click window", true, 2, "1"},
        {"click full screen", false, 3, "0"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.step);
        const std::string what = step.step;
        if (what == "click window")
            ClickOn(L"data/gui/options", L"main_options/window/nonsel");
        else if (what == "click full screen")
            ClickOn(L"data/gui/options", L"main_options/fullscreen/nonsel");
        else if (what == "message window")
            ScreenModeMessages::Send(SwitchScreenModeMessage{true});
        else
            AltEnter();
        Wait(0.3f);
        EXPECT_EQ(Windowed(), step.windowed);
        EXPECT_EQ(dialog->GetWindowSwitch()->IsSelected(), step.windowed);
        EXPECT_EQ(dialog->GetFullScreenSwitch()->IsSelected(), !step.windowed);
        EXPECT_EQ(Saves(), step.saves);
        EXPECT_EQ(Saved("is_windowed"), step.saved);
    }
}

TEST_F(OptionsDialogTest, AVolumeIsHeardWhileItsSliderMovesAndSavedOnceWhenTaken)
{
    OptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SoundSystem* sound = SoundSystem::Instance();
    EXPECT_EQ(dialog->GetSoundSlider()->GetValue(), 0.5f);
    EXPECT_EQ(dialog->GetMusicSlider()->GetValue(), 0.3f);
    // The sound knob dragged in three steps, then the music bar pressed far to its right (the
    // knob glides there and takes the value when it arrives).
    const struct
    {
        const char* name;
        BrannicSlider* slider;
        bool bar;
        const char* attribute;
        float (SoundSystem::*volume)() const;
    } moves[] = {
        {"sound knob", dialog->GetSoundSlider(), false, "sounds_volume", &SoundSystem::GetSoundVolume},
        {"music bar", dialog->GetMusicSlider(), true, "music_volume", &SoundSystem::GetMusicVolume},
    };
    int saves = 0;
    for (const auto& move : moves)
    {
        SCOPED_TRACE(move.name);
        const float start = move.slider->GetValue();
        const std::string grab = Knob(*move.slider, move.bar ? 120.0f : 2.0f);
        Mouse("move " + grab);
        Mouse("down " + grab);
        std::vector<float> heard;
        for (int step = 1; step <= 3; ++step)
        {
            if (!move.bar)
                Mouse("drag " + Knob(*move.slider, 15.0f));
            Wait(0.05f);
            heard.push_back((sound->*move.volume)());
            EXPECT_EQ(Saves(), saves) << "nothing saved while it moves";
        }
        EXPECT_GT(heard[0], start);
        EXPECT_GT(heard[2], heard[0]) << "heard at every step";
        Mouse("up " + Knob(*move.slider, 0.0f));
        Wait(1.0f);
        ++saves;
        EXPECT_EQ(Saves(), saves) << "saved once, when taken";
        EXPECT_EQ((sound->*move.volume)(), move.slider->GetValue());
        EXPECT_NEAR(std::stof(Saved(move.attribute)), move.slider->GetValue(), 1e-5f);
    }
}

TEST_F(OptionsDialogTest, EachOpenDialogHearsOfTheSwitchesOnceAndAClosedOneNoLonger)
{
    const std::size_t before = ScreenModeMessages::CountSubscribers();
    OptionsDialog* first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ScreenModeMessages::CountSubscribers(), before + 1);
    ASSERT_EQ(mNavigator->ShowOptions(nullptr), OB_OK); // a second one over it
    Wait(0.4f);
    OptionsDialog* second = FindShown<OptionsDialog>();
    ASSERT_NE(second, first);
    EXPECT_EQ(ScreenModeMessages::CountSubscribers(), before + 2);

    second->EndDialog(true);
    Wait(0.3f);
    EXPECT_EQ(ScreenModeMessages::CountSubscribers(), before + 1) << "the closed dialog is deleted and gone";
    ScreenModeMessages::Send(SwitchScreenModeMessage{true}); // reaches no deleted dialog
    EXPECT_TRUE(first->GetWindowSwitch()->IsSelected());

    first->EndDialog(true);
    Wait(0.3f);
    EXPECT_EQ(ScreenModeMessages::CountSubscribers(), before);
    OptionsDialog* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ScreenModeMessages::CountSubscribers(), before + 1);
}

} // namespace
