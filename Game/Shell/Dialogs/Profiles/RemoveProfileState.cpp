#include "Game/Shell/Dialogs/Profiles/RemoveProfileState.h"

#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Kit/LineEdit.h"

void RemoveProfileState::Enter()
{
    ProfileBox& box = Box();
    box.ShowPiece(ProfileBox::PIECE_PROFILE_IMAGE, true);
    box.ShowPiece(ProfileBox::PIECE_STAR_IMAGE, true);
    box.SetPieceText(ProfileBox::PIECE_QUESTION_TEXT, gui::GetGuiText(L"RemoveProfile"));
    box.ShowPiece(ProfileBox::PIECE_QUESTION_TEXT, true);
    box.ShowPiece(ProfileBox::PIECE_STARS_TEXT, true);
    box.ShowButton(ProfileBox::BUTTON_YES, true);
    box.ShowButton(ProfileBox::BUTTON_NO, true);
}

void RemoveProfileState::OnButtonClick(widget::Button* button)
{
    ProfileBox& box = Box(); // this state is gone once the box enters the next
    if (box.IsButton(button, ProfileBox::BUTTON_NO))
    {
        box.SetProfileState();
        return;
    }
    if (!box.IsButton(button, ProfileBox::BUTTON_YES))
        return;
    box.RemoveProfile();
    if (LineEdit* edit = box.GetLineEdit())
        edit->SetText(std::wstring());
    box.SetEmptyState();
    box.GetDialog().NotifyProfileRemoved(&box);
}
