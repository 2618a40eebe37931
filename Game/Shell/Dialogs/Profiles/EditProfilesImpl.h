#pragma once

#include "Game/Shell/Dialogs/Profiles/ProfileDialogImplementation.h"

#include <array>
#include <memory>

class ProfilesDialog;

/// The players' dialog of the main menu: four boxes, 120 pixels apart, for the first four
/// players of "profiles.xml" (the reserved player never among them) and empty places below.
/// A chosen box is the only one in the chosen look; while one box takes a name the other empty
/// places take no clicks.
class EditProfilesImpl : public ProfileDialogImplementation
{
public:
    /// The number of boxes.
    static constexpr int kBoxCount = 4;
    /// The distance from one box to the next.
    static constexpr int kBoxSpacing = 120;

    /// The mode of dialog.
    explicit EditProfilesImpl(ProfilesDialog& dialog) : mDialog(dialog) {}
    /// Deletes the boxes.
    ~EditProfilesImpl() override;

    /// The four boxes.
    OBResultEnum Build() override;
    /// box is chosen, every other box not.
    void OnBoxSelected(ProfileBox* box) override;
    /// While box takes a name, the others take no clicks; afterwards (null) all do.
    void OnBoxEditing(ProfileBox* box) override;
    /// The boxes show who is current now.
    void OnProfileRemoved(ProfileBox* box) override;
    /// Nothing.
    void OnShow() override {}
    /// Nothing.
    void OnClosed() override {}
    /// The four boxes.
    std::vector<ProfileBox*> GetBoxes() const override;

private:
    ProfilesDialog& mDialog;
    std::array<std::unique_ptr<ProfileBox>, kBoxCount> mBoxes;
};
