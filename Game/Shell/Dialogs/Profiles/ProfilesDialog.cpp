#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"

#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/Profiles/EditProfilesImpl.h"
#include "Game/Shell/Dialogs/Profiles/FirstProfileImpl.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

namespace
{

constexpr int kTitleFont = 42;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ProfilesDialog::ProfilesDialog(Mode mode) : mMode(mode)
{
    SetName(DialogNames::kProfiles);
}

ProfilesDialog::~ProfilesDialog()
{
    // The boxes take their widgets and layers out of the dialog, and give it its keys back.
    mImplementation.reset();
}

OBResultEnum ProfilesDialog::Build()
{
    if (OBResultEnum result =
            Open(L"data/gui/profile", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    // A missing piece is logged where it is made and left out; the rest of the dialog works.
    AddImageLayer(L"title", MODE_NOT_HIT, nullptr, nullptr);
    AddButton(L"buttons/menu/in", L"buttons/menu/ac", L"buttons/menu/sh", this, mMenuButton);
    AddButton(L"buttons/next/in", L"buttons/next/ac", L"buttons/next/sh", this, mNextButton);
    SetCenteredGuiText(L"profile_title", L"ProfilesTitle", GetShellFont(kTitleFont));
    if (mMode == FIRST_PROFILE)
        mImplementation = std::make_unique<FirstProfileImpl>(*this);
    else
        mImplementation = std::make_unique<EditProfilesImpl>(*this);
    return mImplementation->Build();
}

// ---------------------------------------------------------------------------------------------
// Showing, choices and closing

OBResultEnum ProfilesDialog::OnShow()
{
    const OBResultEnum result = widget::Dialog::OnShow();
    if (mImplementation != nullptr)
        mImplementation->OnShow();
    return result;
}

OBResultEnum ProfilesDialog::OnClosed()
{
    const OBResultEnum result = BrannicDialog::OnClosed();
    if (mImplementation != nullptr)
        mImplementation->OnClosed();
    return result;
}

OBResultEnum ProfilesDialog::OnClick(widget::Button* button)
{
    if (button != nullptr && (button == mMenuButton || button == mNextButton))
        return EndDialog(true);
    return OB_OK;
}

void ProfilesDialog::NotifyBoxSelected(ProfileBox* box)
{
    if (mImplementation != nullptr)
        mImplementation->OnBoxSelected(box);
}

void ProfilesDialog::NotifyBoxEditing(ProfileBox* box)
{
    if (mImplementation != nullptr)
        mImplementation->OnBoxEditing(box);
}

void ProfilesDialog::NotifyProfileRemoved(ProfileBox* box)
{
    if (mImplementation != nullptr)
        mImplementation->OnProfileRemoved(box);
}

void ProfilesDialog::ShowButton(BrannicButton* button, bool shown)
{
    if (button == nullptr)
        return;
    button->SetVisible(shown);
    button->SetDisabled(!shown);
}

std::vector<ProfileBox*> ProfilesDialog::GetBoxes() const
{
    return mImplementation != nullptr ? mImplementation->GetBoxes() : std::vector<ProfileBox*>();
}
