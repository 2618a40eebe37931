#include "Game/Shell/Dialogs/Profiles/EditProfilesImpl.h"

#include "Core/File/Profiles.h"
#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"

#include <string>

EditProfilesImpl::~EditProfilesImpl() = default;

OBResultEnum EditProfilesImpl::Build()
{
    // Players past the fourth are not shown here.
    const std::vector<std::wstring> names = file::Profiles::Instance()->GetRealProfileNames();
    for (std::size_t i = 0; i < mBoxes.size(); ++i)
    {
        const std::wstring name = i < names.size() ? names[i] : std::wstring();
        mBoxes[i] = std::make_unique<ProfileBox>(mDialog, name, kBoxSpacing * static_cast<int>(i));
    }
    return OB_OK;
}

void EditProfilesImpl::OnBoxSelected(ProfileBox* box)
{
    for (const std::unique_ptr<ProfileBox>& each : mBoxes)
        each->SetSelected(each.get() == box);
}

void EditProfilesImpl::OnBoxEditing(ProfileBox* box)
{
    for (const std::unique_ptr<ProfileBox>& each : mBoxes)
    {
        if (each.get() != box)
            each->SetEnabled(box == nullptr);
    }
}

void EditProfilesImpl::OnProfileRemoved(ProfileBox* /*box*/)
{
    for (const std::unique_ptr<ProfileBox>& each : mBoxes)
        each->RefreshSelection();
}

std::vector<ProfileBox*> EditProfilesImpl::GetBoxes() const
{
    std::vector<ProfileBox*> boxes;
    for (const std::unique_ptr<ProfileBox>& each : mBoxes)
        boxes.push_back(each.get());
    return boxes;
}
