#include "Game/Shell/Dialogs/Options/OptionsDialog.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Base/MessageDispatcher.h"
#include "Core/Base/SwitchScreenModeMessage.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/Font.h"
#include "Core/Sound/SoundSystem.h"
#include "Framework/GameApplication.h"
#include "Framework/GameWindow.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Game/Shell/Kit/BrannicSwitchButton.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <memory>

namespace
{

using ScreenModeMessages = base::MessageDispatcher<SwitchScreenModeMessage>;

constexpr int kTitleFont = 42;
constexpr int kCaptionFont = 32;
constexpr int kSwitchFont = 24;
constexpr float kLetterSpacing = 2.0f;
constexpr float kSecondLineScale = 0.6f; ///< the window switch's second line, against the first

/// A line of the switch: centred lines, letter spacing 2, horizontally centred on x 0 with its
/// top at y, at scale, snapped to whole pixels.
void PlaceSwitchLine(layer::TextLayer& line, float y, float scale)
{
    render::TextLayout layout = line.GetLayout();
    layout.lineAlign = 2;
    layout.letterSpacing = kLetterSpacing;
    line.SetLayout(layout);
    line.SetAlign(render::ALIGN_HCENTER, render::ALIGN_TOP);
    line.SetScale({scale, scale, 1.0f});
    line.SetPosition({0.0f, y, 0.0f});
    line.SnapToPixels();
}

/// True when the game runs in a window now; false (full screen) without a window.
bool IsWindowedNow()
{
    const framework::GameApplication* application = framework::GameApplication::GetInstance();
    const framework::GameWindow* window = application != nullptr ? application->GetWindow() : nullptr;
    return window != nullptr && window->IsWindowed();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

OptionsDialog::OptionsDialog()
{
    SetName(DialogNames::kOptions);
}

OptionsDialog::~OptionsDialog()
{
    ScreenModeMessages::Unsubscribe(this);
}

OBResultEnum OptionsDialog::Build()
{
    if (OBResultEnum result =
            Open(L"data/gui/options", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    for (const wchar_t* plate : {L"title", L"main_options/quests_2", L"main_options/quests_4"})
    {
        if (OBResultEnum result = AddImageLayer(plate, MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
            return result;
    }
    const struct
    {
        const wchar_t* element;
        const wchar_t* key;
        int font;
    } texts[] = {{L"main_options/options_title", L"OptionsTitle", kTitleFont},
                 {L"main_options/sound_music", L"OptionsSounds", kCaptionFont},
                 {L"main_options/window_type", L"OptionsWindowType", kCaptionFont}};
    for (const auto& text : texts)
    {
        if (OBResultEnum result = SetCenteredGuiText(text.element, text.key, GetShellFont(text.font)); result != OB_OK)
            return result;
    }
    if (OBResultEnum result = AddButton(L"buttons/menu/in", L"buttons/menu/ac", L"buttons/menu/sh", this, mMenuButton);
        result != OB_OK)
        return result;
    // The volumes are set on the sliders as they are; nobody is told.
    const SoundSystem* sound = SoundSystem::Instance();
    if (OBResultEnum result = AddSlider(L"main_options/sound/sound_", sound->GetSoundVolume(), this, mSoundSlider);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddSlider(L"main_options/music/music_", sound->GetMusicVolume(), this, mMusicSlider);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddModeSwitch(L"main_options/window", mWindowSwitch); result != OB_OK)
        return result;
    LabelWindowSwitch();
    if (OBResultEnum result = AddModeSwitch(L"main_options/fullscreen", mFullScreenSwitch); result != OB_OK)
        return result;
    LabelFullScreenSwitch();
    ShowMode(IsWindowedNow());
    ScreenModeMessages::Subscribe(this, new base::MemberDelegate1<OptionsDialog, const SwitchScreenModeMessage&, void>(
                                            this, &OptionsDialog::OnScreenModeSwitched));
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Choices, volumes and the screen mode

OBResultEnum OptionsDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    if (button == mMenuButton)
        return EndDialog(true);
    if (button != mWindowSwitch && button != mFullScreenSwitch)
        return OB_OK;
    // A selected switch takes no click: this one asks for the other mode. A switch that fails
    // leaves the mode as it was, and the switches show it (they follow only the message).
    framework::GameApplication* application = framework::GameApplication::GetInstance();
    if (application == nullptr)
        OB_LOG(L"The screen mode cannot be switched: there is no game application\n");
    else if (application->SwitchScreenMode() != 0)
        OB_LOG(L"The screen mode could not be switched now\n");
    SaveSettings();
    return OB_OK;
}

OBResultEnum OptionsDialog::OnValueChanging(widget::Slider* slider, float value)
{
    SetVolumeOf(slider, mSoundSlider, mMusicSlider, value);
    return OB_OK;
}

OBResultEnum OptionsDialog::OnValueChanged(widget::Slider* slider, float value)
{
    if (SetVolumeOf(slider, mSoundSlider, mMusicSlider, value))
        SaveSettings();
    return OB_OK;
}

void OptionsDialog::OnScreenModeSwitched(const SwitchScreenModeMessage& message)
{
    ShowMode(message.windowed);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum OptionsDialog::AddModeSwitch(const std::wstring& prefix, BrannicSwitchButton*& out)
{
    auto made = std::make_unique<BrannicSwitchButton>();
    const OBResultEnum result =
        made->Build(GetFolder(), prefix + L"/nonsel", prefix + L"/ac", prefix + L"/in", prefix + L"/sh");
    made->SetButtonListener(this);
    // Attached even when incomplete: the dialog owns it from here and deletes it.
    if (OBResultEnum attached = AttachChild(made.get()); attached != OB_OK)
        return attached;
    out = made.release();
    return result;
}

void OptionsDialog::LabelWindowSwitch()
{
    const resource::ResourcePtr font = GetShellFont(kSwitchFont);
    const auto* shown = font.GetAs<render::Font>();
    // The two lines stand one above the other, the pair centred on the switch's middle.
    const float h = shown != nullptr ? shown->GetLineAdvance() - 2.0f : 0.0f;
    layer::TextLayer* main = nullptr;
    layer::TextLayer* add = nullptr;
    mWindowSwitch->AddTextLayer(font, gui::GetGuiText(L"OptionsWindowMain"), MODE_NOT_HIT, nullptr, &main);
    mWindowSwitch->AddTextLayer(font, gui::GetGuiText(L"OptionsWindowAdd"), MODE_NOT_HIT, nullptr, &add);
    if (main != nullptr)
        PlaceSwitchLine(*main, -(h + kSecondLineScale * h) / 2.0f, 1.0f);
    if (add != nullptr)
        PlaceSwitchLine(*add, (h - kSecondLineScale * h) / 2.0f, kSecondLineScale);
}

void OptionsDialog::LabelFullScreenSwitch()
{
    layer::TextLayer* line = nullptr;
    mFullScreenSwitch->AddTextLayer(GetShellFont(kSwitchFont), gui::GetGuiText(L"OptionsFullscreen"), MODE_NOT_HIT,
                                    nullptr, &line);
    if (line == nullptr)
        return;
    render::TextLayout layout = line->GetLayout();
    layout.letterSpacing = kLetterSpacing;
    line->SetLayout(layout);
    line->SnapToPixels();
}

void OptionsDialog::ShowMode(bool windowed)
{
    if (mFullScreenSwitch != nullptr)
        mFullScreenSwitch->SetSelected(!windowed);
    if (mWindowSwitch != nullptr)
        mWindowSwitch->SetSelected(windowed);
}

void OptionsDialog::SaveSettings()
{
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr)
    {
        OB_LOG(L"There is no player's progress to keep the options in; they hold until the game ends\n");
        return;
    }
    // A save that fails is logged where it fails; the options hold for this run all the same.
    profile->Save();
}
