#include "Game/Shell/Dialogs/Profiles/FirstProfileImpl.h"

#include "Core/Base/LogSite.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"

FirstProfileImpl::~FirstProfileImpl() = default;

OBResultEnum FirstProfileImpl::Build()
{
    mBox = std::make_unique<ProfileBox>(mDialog, gui::GetGuiText(L"Guest"), kBoxOffset);
    mDialog.ShowButton(mDialog.GetNextButton(), false);
    mDialog.ShowButton(mDialog.GetMenuButton(), false);
    return OB_OK;
}

void FirstProfileImpl::OnBoxEditing(ProfileBox* box)
{
    if (box == nullptr && mBox != nullptr && !mBox->GetName().empty())
        mDialog.ShowButton(mDialog.GetNextButton(), true);
}

void FirstProfileImpl::OnProfileRemoved(ProfileBox* /*box*/)
{
    mDialog.ShowButton(mDialog.GetNextButton(), false);
}

void FirstProfileImpl::OnShow()
{
    if (mBox != nullptr)
        mBox->SetCreateState();
}

void FirstProfileImpl::OnClosed()
{
    GameFlow* flow = GameFlow::Current();
    if (flow == nullptr)
    {
        OB_LOG(L"The first player's dialog has closed, and there is no game to play on\n");
        return;
    }
    flow->Play();
}

std::vector<ProfileBox*> FirstProfileImpl::GetBoxes() const
{
    return {mBox.get()};
}
