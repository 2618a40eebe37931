#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/SliderListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"

class BrannicButton;
class BrannicSlider;
class IngameDialogListener;

/// The pause menu of a level ("data/gui/ingame_menu"): restart, main menu and resume, and two
/// sliders that set the effects and the music volume as they move, heard at once (nothing is
/// saved here). A button records the choice and ends the dialog; the listener hears of it only
/// once the hide effect is over and the dialog has left the frame manager.
class IngameDialog : public BrannicDialog, public widget::ButtonListener, public widget::SliderListener
{
public:
    /// The player's choices.
    enum Result
    {
        RESULT_NONE = 0,      ///< nothing chosen yet
        RESULT_RESTART = 1,   ///< play the level again
        RESULT_MAIN_MENU = 2, ///< leave for the main menu
        RESULT_RESUME = 3,    ///< go on playing
    };

    /// A dialog named "IngameDialog" without a listener, nothing chosen.
    IngameDialog();

    /// Opens the layout and builds the frame, the three labelled buttons and the two sliders at
    /// the current volumes. A missing layout or frame is returned; a part that cannot be made is
    /// logged and left out.
    OBResultEnum Build() override;
    /// Sets who hears of the choice (not owned; null: nobody).
    void SetIngameListener(IngameDialogListener* listener) { mListener = listener; }

    /// Records the choice of the clicked button and ends the dialog.
    OBResultEnum OnClick(widget::Button* button) override;
    /// The sound slider sets the effects volume, the music slider the music volume.
    OBResultEnum OnSliderValue(widget::Slider* slider, float value);
    /// A value taken: OnSliderValue.
    OBResultEnum OnValueChanged(widget::Slider* slider, float value) override;
    /// A value while the knob moves: OnSliderValue, so the volume is heard at once.
    OBResultEnum OnValueChanging(widget::Slider* slider, float value) override;
    /// Closes the dialog, then tells the listener of the choice.
    OBResultEnum OnClosed() override;

    /// The choice (a Result).
    int GetResult() const { return mResult; }
    /// The restart button, or null before Build.
    BrannicButton* GetRestartButton() const { return mRestartButton; }
    /// The main-menu button, or null before Build.
    BrannicButton* GetMainMenuButton() const { return mMainMenuButton; }
    /// The resume button, or null before Build.
    BrannicButton* GetResumeButton() const { return mResumeButton; }
    /// The effects-volume slider, or null before Build.
    BrannicSlider* GetSoundSlider() const { return mSoundSlider; }
    /// The music-volume slider, or null before Build.
    BrannicSlider* GetMusicSlider() const { return mMusicSlider; }

private:
    IngameDialogListener* mListener = nullptr;
    int mResult = RESULT_NONE;
    BrannicButton* mRestartButton = nullptr;
    BrannicButton* mMainMenuButton = nullptr;
    BrannicButton* mResumeButton = nullptr;
    BrannicSlider* mSoundSlider = nullptr;
    BrannicSlider* mMusicSlider = nullptr;
};
