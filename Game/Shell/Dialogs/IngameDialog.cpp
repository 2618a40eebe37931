#include "Game/Shell/Dialogs/IngameDialog.h"

#include "Core/Sound/SoundSystem.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/IngameDialogListener.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/BrannicSlider.h"

namespace
{

constexpr int kLabelFont = 32;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and building

IngameDialog::IngameDialog()
{
    SetName(DialogNames::kIngame);
}

OBResultEnum IngameDialog::Build()
{
    if (OBResultEnum result =
            Open(L"data/gui/ingame_menu", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    if (OBResultEnum result = InsertImageLayer(L"ingame_menu/ingame_frame", MODE_NOT_HIT, GetLayer(), nullptr);
        result != OB_OK)
        return result;
    // A button or label that cannot be made is logged where it fails and left out.
    AddLabelledButton(L"ingame_menu/restart", L"Restart", kLabelFont, this, mRestartButton);
    AddLabelledButton(L"ingame_menu/main_menu", L"MainMenu", kLabelFont, this, mMainMenuButton);
    AddLabelledButton(L"ingame_menu/resume", L"Resume", kLabelFont, this, mResumeButton);
    const SoundSystem* sound = SoundSystem::Instance();
    // A slider that cannot be made is logged where it fails and left incomplete.
    AddSlider(L"ingame_menu/sound/sound_", sound->GetSoundVolume(), this, mSoundSlider);
    AddSlider(L"ingame_menu/music/music_", sound->GetMusicVolume(), this, mMusicSlider);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Choice and volumes

OBResultEnum IngameDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    if (button == mRestartButton)
        mResult = RESULT_RESTART;
    else if (button == mMainMenuButton)
        mResult = RESULT_MAIN_MENU;
    else if (button == mResumeButton)
        mResult = RESULT_RESUME;
    else
        return OB_OK;
    return EndDialog(true);
}

OBResultEnum IngameDialog::OnSliderValue(widget::Slider* slider, float value)
{
    SetVolumeOf(slider, mSoundSlider, mMusicSlider, value);
    return OB_OK;
}

OBResultEnum IngameDialog::OnValueChanged(widget::Slider* slider, float value)
{
    return OnSliderValue(slider, value);
}

OBResultEnum IngameDialog::OnValueChanging(widget::Slider* slider, float value)
{
    return OnSliderValue(slider, value);
}

OBResultEnum IngameDialog::OnClosed()
{
    if (OBResultEnum result = BrannicDialog::OnClosed(); result != OB_OK)
        return result;
    if (mListener == nullptr)
        return OB_OK;
    // The listener's own result is its business: the dialog is gone either way.
    switch (mResult)
    {
    case RESULT_RESTART:
        mListener->OnRestart();
        break;
    case RESULT_MAIN_MENU:
        mListener->OnMainMenu();
        break;
    case RESULT_RESUME:
        mListener->OnResume();
        break;
    default:
        break;
    }
    return OB_OK;
}
