#include "Game/Shell/Dialogs/Profiles/CreateProfileState.h"

#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Kit/LineEdit.h"

void CreateProfileState::Enter()
{
    ProfileBox& box = Box();
    box.SetPieceText(ProfileBox::PIECE_EMPTY_TEXT, std::wstring());
    box.SetPieceText(ProfileBox::PIECE_PROMPT_TEXT, gui::GetGuiText(L"TypeName"));
    box.ShowPiece(ProfileBox::PIECE_PROMPT_TEXT, true);
    const std::wstring proposed = ProfileBox::NewDefaultName();
    if (LineEdit* edit = box.GetLineEdit())
    {
        edit->SetHidden(false);
        edit->SetText(proposed);
    }
    box.OnTextChanged(proposed);
    box.InstallEditListener();
}

void CreateProfileState::Leave()
{
    BoxState::Leave();
    Box().RestoreEditListener();
}

void CreateProfileState::SetSelected(bool selected)
{
    if (selected)
        return;
    ProfileBox& box = Box(); // this state is gone once the box enters the next
    box.SetEmptyState();
    box.GetDialog().NotifyBoxEditing(nullptr);
}

void CreateProfileState::OnButtonClick(widget::Button* button)
{
    ProfileBox& box = Box(); // this state is gone once the box enters the next
    if (!box.IsButton(button, ProfileBox::BUTTON_DONE) || box.GetLineEdit() == nullptr)
        return;
    if (box.SetProfileName(box.GetLineEdit()->GetText()) != OB_OK)
        return;
    box.GetDialog().NotifyBoxEditing(nullptr);
    box.SetProfileState();
}
