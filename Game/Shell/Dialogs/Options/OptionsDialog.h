#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/SliderListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"

#include <string>

class BrannicButton;
class BrannicSlider;
class BrannicSwitchButton;
struct SwitchScreenModeMessage;

/// The options, opened from the main menu ("data/gui/options"): the effects and the music volume
/// on two sliders, and the display mode on two switches, a window and the full screen, of which
/// the one of the current mode is selected. A volume is heard while its slider moves and saved
/// with the player's progress once, when the slider takes its value. A click on the other mode's
/// switch switches the game's screen mode at once and saves. The switches follow every switch
/// of the screen mode (Alt+Enter as well): from its build until it is deleted the dialog hears
/// of them through SwitchScreenModeMessage. The menu button closes it.
class OptionsDialog : public BrannicDialog, public widget::ButtonListener, public widget::SliderListener
{
public:
    /// A dialog named "Options", not built.
    OptionsDialog();
    /// Stops hearing of screen-mode switches; the widgets go with the dialog.
    ~OptionsDialog() override;

    /// Opens the layout and builds the plates, the texts, the menu button, the two sliders at
    /// the current volumes and the two switches, the one of the window's mode selected; then
    /// subscribes to SwitchScreenModeMessage. The first missing part ends the build with its
    /// failure (logged); what was attached until then goes with the dialog.
    OBResultEnum Build() override;

    /// The menu button ends the dialog; a mode switch switches the screen mode and saves.
    OBResultEnum OnClick(widget::Button* button) override;
    /// A volume while its slider moves: heard at once, not saved.
    OBResultEnum OnValueChanging(widget::Slider* slider, float value) override;
    /// A volume taken: heard and saved with the player's progress.
    OBResultEnum OnValueChanged(widget::Slider* slider, float value) override;
    /// The screen mode is now message.windowed: the switch of that mode is selected.
    void OnScreenModeSwitched(const SwitchScreenModeMessage& message);

    /// The menu button, or null before Build made it.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The effects-volume slider, or null before Build made it.
    BrannicSlider* GetSoundSlider() const { return mSoundSlider; }
    /// The music-volume slider, or null before Build made it.
    BrannicSlider* GetMusicSlider() const { return mMusicSlider; }
    /// The window switch, or null before Build made it.
    BrannicSwitchButton* GetWindowSwitch() const { return mWindowSwitch; }
    /// The full-screen switch, or null before Build made it.
    BrannicSwitchButton* GetFullScreenSwitch() const { return mFullScreenSwitch; }

private:
    /// Builds the switch of the layout's prefix ("main_options/window", ...), told of clicks by
    /// this dialog and attached; out gets it. Build's failure is returned.
    OBResultEnum AddModeSwitch(const std::wstring& prefix, BrannicSwitchButton*& out);
    /// Writes the window switch's two lines, the second at 60 %, stacked on the switch's middle.
    void LabelWindowSwitch();
    /// Writes the full-screen switch's line on its middle.
    void LabelFullScreenSwitch();
    /// Selects the switch of the mode windowed.
    void ShowMode(bool windowed);
    /// Saves the player's progress with the volumes and the mode (logged when it cannot).
    static void SaveSettings();

    BrannicButton* mMenuButton = nullptr;
    BrannicSlider* mSoundSlider = nullptr;
    BrannicSlider* mMusicSlider = nullptr;
    BrannicSwitchButton* mWindowSwitch = nullptr;
    BrannicSwitchButton* mFullScreenSwitch = nullptr;
};
