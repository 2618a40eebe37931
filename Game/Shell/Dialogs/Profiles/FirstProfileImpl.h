#pragma once

#include "Game/Shell/Dialogs/Profiles/ProfileDialogImplementation.h"

#include <memory>

class ProfilesDialog;

/// The first start: one box, in the middle, taking a name from the moment the dialog shows
/// (with "Guest" proposed). The dialog can only be left by its next button, which shows once a
/// player exists; when the dialog has closed the game plays on with that player.
class FirstProfileImpl : public ProfileDialogImplementation
{
public:
    /// The vertical offset of the one box.
    static constexpr int kBoxOffset = 215;

    /// The mode of dialog.
    explicit FirstProfileImpl(ProfilesDialog& dialog) : mDialog(dialog) {}
    /// Deletes the box.
    ~FirstProfileImpl() override;

    /// The box; the menu and next buttons hidden.
    OBResultEnum Build() override;
    /// Nothing: there is no other box.
    void OnBoxSelected(ProfileBox* /*box*/) override {}
    /// An ended entry that made a player shows the next button.
    void OnBoxEditing(ProfileBox* box) override;
    /// The player is gone again: the next button hides.
    void OnProfileRemoved(ProfileBox* box) override;
    /// The box takes a name.
    void OnShow() override;
    /// The game plays on (GameFlow::Play).
    void OnClosed() override;
    /// The one box.
    std::vector<ProfileBox*> GetBoxes() const override;

private:
    ProfilesDialog& mDialog;
    std::unique_ptr<ProfileBox> mBox;
};
