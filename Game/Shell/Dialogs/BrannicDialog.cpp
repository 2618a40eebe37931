#include "Game/Shell/Dialogs/BrannicDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <memory>

namespace
{

constexpr float kLetterSpacing = 2.0f;
constexpr float kLineSpacing = -5.0f; ///< wrapped lines stand this much closer than the font's advance

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicDialog::BrannicDialog()
{
    SetDisabled(true);
}

BrannicDialog::~BrannicDialog()
{
    RemoveAllChildren(true, true);
}

// ---------------------------------------------------------------------------------------------
// Showing, ending and closing

OBResultEnum BrannicDialog::OnShown()
{
    if (OBResultEnum result = SetDisabled(false); result != OB_OK)
        return result;
    if (OBResultEnum result = widget::Dialog::OnShown(); result != OB_OK)
        return result;
    widget::FrameManager* manager = GetFrameManager();
    return manager != nullptr ? manager->RefreshHover() : OB_OK;
}

OBResultEnum BrannicDialog::EndDialog(bool deleteOnClose)
{
    if (mEnding)
    {
        OB_LOG(L"The dialog '%s' is ending already; it is not ended twice\n",
               base::ToWide(GetName(), base::ENCODING_UTF8));
        return OB_OK;
    }
    mEnding = true;
    if (OBResultEnum result = SetDisabled(true); result != OB_OK)
        return result;
    // The navigator hears of the end before the hide: a dialog without a hide effect closes
    // within the hide, and has ended by then.
    if (DialogNavigator* navigator = DialogNavigator::Current())
    {
        if (OBResultEnum result = navigator->OnDialogEnding(this); result != OB_OK)
            return result;
    }
    return widget::Dialog::Hide(deleteOnClose);
}

OBResultEnum BrannicDialog::Hide(bool deleteOnClose)
{
    return EndDialog(deleteOnClose);
}

OBResultEnum BrannicDialog::Close()
{
    return OnClosed();
}

OBResultEnum BrannicDialog::OnClosed()
{
    if (OBResultEnum result = widget::Dialog::Close(); result != OB_OK)
        return result;
    DialogNavigator* navigator = DialogNavigator::Current();
    return navigator != nullptr ? navigator->OnDialogClosed(this) : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Texts and buttons

OBResultEnum BrannicDialog::AddCenteredText(const std::wstring& name, const std::wstring& text,
                                            const resource::ResourcePtr& font)
{
    base::Rect element;
    layer::TextLayer* layer = MakeText(name, text, font, element);
    if (layer == nullptr)
        return OB_FAIL;
    render::TextLayout layout = layer->GetLayout();
    layout.lineAlign = 2; // centred lines
    layout.letterSpacing = kLetterSpacing;
    layer->SetLayout(layout);
    layer->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    layer->SetPosition(
        {static_cast<float>(element.x + element.w / 2), static_cast<float>(element.y + element.h / 2), 0.0f});
    layer->SnapToPixels();
    return OB_OK;
}

OBResultEnum BrannicDialog::AddText(const std::wstring& name, const std::wstring& text,
                                    const resource::ResourcePtr& font, int alignment)
{
    base::Rect element;
    layer::TextLayer* layer = MakeText(name, text, font, element);
    if (layer == nullptr)
        return OB_FAIL;
    render::TextLayout layout = layer->GetLayout();
    layout.lineAlign = alignment;
    layout.maxWidth = static_cast<float>(element.w);
    layout.lineSpacing = kLineSpacing;
    layout.letterSpacing = kLetterSpacing;
    layer->SetLayout(layout);
    layer->SetAlign(render::ALIGN_LEFT, render::ALIGN_TOP);
    layer->SetPosition({static_cast<float>(element.x), static_cast<float>(element.y), 0.0f});
    layer->SnapToPixels();
    return OB_OK;
}

OBResultEnum BrannicDialog::SetCenteredGuiText(const std::wstring& name, const std::wstring& key,
                                               const resource::ResourcePtr& font)
{
    return AddCenteredText(name, gui::GetGuiText(key), font);
}

OBResultEnum BrannicDialog::SetGuiText(const std::wstring& name, const std::wstring& key,
                                       const resource::ResourcePtr& font, int alignment)
{
    return AddText(name, gui::GetGuiText(key), font, alignment);
}

OBResultEnum BrannicDialog::AddButton(const std::wstring& normal, const std::wstring& hover, const std::wstring& shape,
                                      widget::ButtonListener* listener, BrannicButton*& out)
{
    return AdoptButton(std::make_unique<BrannicButton>(), normal, hover, shape, listener, out);
}

OBResultEnum BrannicDialog::AdoptButton(std::unique_ptr<BrannicButton> button, const std::wstring& normal,
                                        const std::wstring& hover, const std::wstring& shape,
                                        widget::ButtonListener* listener, BrannicButton*& out)
{
    const OBResultEnum result = button->Init(GetFolder(), normal, hover, shape);
    button->SetButtonListener(listener);
    // Attached even when incomplete: the dialog owns it from here and deletes it.
    if (OBResultEnum attached = AttachChild(button.get()); attached != OB_OK)
        return attached;
    out = button.release();
    return result;
}

OBResultEnum BrannicDialog::AddLabelledButton(const std::wstring& prefix, const std::wstring& labelKey, int labelSize,
                                              widget::ButtonListener* listener, BrannicButton*& out)
{
    const OBResultEnum result = AddButton(prefix + L"/in", prefix + L"/ac", prefix + L"/sh", listener, out);
    if (out == nullptr)
        return result;
    // An incomplete button is labelled all the same: it is on the screen.
    const OBResultEnum labelled =
        out->AddTextLayer(GetShellFont(labelSize), gui::GetGuiText(labelKey), MODE_NOT_HIT, nullptr, nullptr);
    return result != OB_OK ? result : labelled;
}

OBResultEnum BrannicDialog::AddSlider(const std::wstring& prefix, float value, widget::SliderListener* listener,
                                      BrannicSlider*& out)
{
    auto slider = std::make_unique<BrannicSlider>();
    OBResultEnum result = slider->Build(GetFolder(), prefix + L"bar", prefix + L"begunok", prefix + L"frame");
    if (result == OB_OK)
        result = slider->InsertImageLayer(prefix + L"back", MODE_TRAP, nullptr, nullptr);
    slider->SetSliderListener(listener);
    // Attached even when incomplete: the dialog owns it from here and deletes it.
    if (OBResultEnum attached = AttachChild(slider.get()); attached != OB_OK)
        return attached;
    out = slider.release();
    out->SetValue(value, true);
    return result;
}

bool BrannicDialog::SetVolumeOf(const widget::Slider* slider, const widget::Slider* sound, const widget::Slider* music,
                                float value)
{
    if (slider == nullptr)
        return false;
    if (slider == sound)
        SoundSystem::Instance()->SetSoundVolume(value);
    else if (slider == music)
        SoundSystem::Instance()->SetMusicVolume(value);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

layer::TextLayer* BrannicDialog::MakeText(const std::wstring& name, const std::wstring& text,
                                          const resource::ResourcePtr& font, base::Rect& element)
{
    const base::ImageInfo* info = GetFolder() != nullptr ? GetFolder()->GetImageInfo(name) : nullptr;
    if (info == nullptr)
    {
        OB_LOG(L"The dialog '%s' has no layout element '%s'; its text is left out\n",
               base::ToWide(GetName(), base::ENCODING_UTF8), name);
        return nullptr;
    }
    element = info->rect;
    layer::TextLayer* layer = nullptr;
    if (AddTextLayer(font, text, MODE_NOT_HIT, nullptr, &layer) != OB_OK)
        return nullptr;
    return layer;
}
