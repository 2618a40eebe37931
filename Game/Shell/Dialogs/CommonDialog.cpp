#include "Game/Shell/Dialogs/CommonDialog.h"

#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

namespace
{

constexpr int kTextFont = 42;
constexpr int kCentredLines = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CommonDialog::CommonDialog(const std::wstring& titleKey, const std::wstring& textKey, bool hasMenu, bool hasBack,
                           bool hasNext)
    : mListener(this), mTitleKey(titleKey), mTextKey(textKey), mHasMenu(hasMenu), mHasBack(hasBack), mHasNext(hasNext)
{
    SetName(DialogNames::kCommon);
}

CommonDialog::~CommonDialog() = default;

// ---------------------------------------------------------------------------------------------
// Building

OBResultEnum CommonDialog::Build()
{
    if (OBResultEnum result =
            Open(L"data/gui/dialog", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddImageLayer(L"title", MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    const resource::ResourcePtr font = GetShellFont(kTextFont);
    if (OBResultEnum result = SetCenteredGuiText(L"defolt_menu/def_title", mTitleKey, font); result != OB_OK)
        return result;
    if (OBResultEnum result = SetGuiText(L"defolt_menu/def_txt", mTextKey, font, kCentredLines); result != OB_OK)
        return result;
    const struct
    {
        bool wanted;
        const wchar_t* name;
        BrannicButton*& button;
    } buttons[] = {
        {mHasMenu, L"menu", mMenuButton}, {mHasBack, L"back", mBackButton}, {mHasNext, L"next", mNextButton}};
    for (const auto& b : buttons)
    {
        if (!b.wanted)
            continue;
        if (OBResultEnum result = AddButton(b.name, b.button); result != OB_OK)
            return result;
    }
    return OB_OK;
}

OBResultEnum CommonDialog::AddButton(const std::wstring& name, BrannicButton*& out)
{
    const std::wstring prefix = L"buttons/" + name;
    return BrannicDialog::AddButton(prefix + L"/in", prefix + L"/ac", prefix + L"/ac", this, out);
}

// ---------------------------------------------------------------------------------------------
// Clicks

OBResultEnum CommonDialog::OnMenu(CommonDialog* /*dialog*/)
{
    return Run(mMenuDelegate);
}

OBResultEnum CommonDialog::OnBack(CommonDialog* /*dialog*/)
{
    return Run(mBackDelegate);
}

OBResultEnum CommonDialog::OnNext(CommonDialog* /*dialog*/)
{
    return Run(mNextDelegate);
}

OBResultEnum CommonDialog::OnClick(widget::Button* button)
{
    if (mListener == nullptr || button == nullptr)
        return OB_OK;
    if (button == mMenuButton)
        return mListener->OnMenu(this);
    if (button == mBackButton)
        return mListener->OnBack(this);
    if (button == mNextButton)
        return mListener->OnNext(this);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum CommonDialog::Run(const ButtonDelegate& delegate)
{
    return delegate.Get() != nullptr ? delegate->Invoke(this) : OB_OK;
}
