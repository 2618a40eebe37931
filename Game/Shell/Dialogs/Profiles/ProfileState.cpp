#include "Game/Shell/Dialogs/Profiles/ProfileState.h"

#include "Core/File/Profiles.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"

namespace
{

constexpr int kNameFont = 24;
constexpr int kCurrentNameFont = 32;

} // namespace

void ProfileState::Enter()
{
    ProfileBox& box = Box();
    box.ShowPiece(ProfileBox::PIECE_STAR_IMAGE, true);
    box.SetPieceText(ProfileBox::PIECE_NAME_TEXT, box.GetName());
    box.ShowPiece(ProfileBox::PIECE_NAME_TEXT, true);
    box.SetPieceText(ProfileBox::PIECE_STARS_TEXT, ProfileBox::StarTotalText(ProfileBox::CountStars(box.GetName())));
    box.ShowPiece(ProfileBox::PIECE_STARS_TEXT, true);
    box.ShowArea(true, true);
    box.ShowButton(ProfileBox::BUTTON_DELETE, true);
    RefreshSelection();
}

void ProfileState::SetSelected(bool selected)
{
    if (selected)
        Box().SelectProfile();
    ShowSelected(selected);
}

void ProfileState::RefreshSelection()
{
    ShowSelected(Box().GetName() == file::Profiles::Instance()->GetCurrentProfileName());
}

void ProfileState::OnBoxClick()
{
    Box().GetDialog().NotifyBoxSelected(&Box());
}

void ProfileState::OnButtonClick(widget::Button* button)
{
    if (Box().IsButton(button, ProfileBox::BUTTON_DELETE))
        Box().SetRemoveState();
}

void ProfileState::ShowSelected(bool selected)
{
    Box().ShowPiece(ProfileBox::PIECE_SELECTED_IMAGE, selected);
    Box().ShowPiece(ProfileBox::PIECE_PROFILE_IMAGE, !selected);
    Box().SetNameFont(selected ? kCurrentNameFont : kNameFont);
}
