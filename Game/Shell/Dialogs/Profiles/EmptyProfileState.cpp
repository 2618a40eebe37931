#include "Game/Shell/Dialogs/Profiles/EmptyProfileState.h"

#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"

void EmptyProfileState::Enter()
{
    Box().ShowPiece(ProfileBox::PIECE_EMPTY_IMAGE, true);
    Box().SetPieceText(ProfileBox::PIECE_EMPTY_TEXT, gui::GetGuiText(L"EmptyProfile"));
    Box().ShowPiece(ProfileBox::PIECE_EMPTY_TEXT, true);
    Box().ShowArea(true, true);
}

void EmptyProfileState::SetEnabled(bool enabled)
{
    Box().EnableArea(enabled);
}

void EmptyProfileState::OnBoxClick()
{
    ProfileBox& box = Box(); // this state is gone once the box enters the next
    box.GetDialog().NotifyBoxSelected(&box);
    box.GetDialog().NotifyBoxEditing(&box);
    box.SetCreateState();
}
