#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"

#include <memory>
#include <vector>

class BrannicButton;
class ProfileBox;
class ProfileDialogImplementation;

/// The players' dialog ("data/gui/profile"), in one of two modes fixed when it is made. The first
/// start (FIRST_PROFILE) shows one box taking a new player's name and leaves, by its next button,
/// for the game's play; the main menu's players (EDIT_PROFILES) shows four boxes in which the
/// player chooses, makes and removes players, closed by the menu or the next button. The boxes
/// (ProfileBox) write every change to "profiles.xml" at once; closing saves nothing more.
class ProfilesDialog : public BrannicDialog, public widget::ButtonListener
{
public:
    /// The dialog's modes.
    enum Mode
    {
        FIRST_PROFILE, ///< the first start: one box, then the game plays on
        EDIT_PROFILES, ///< four boxes to choose, make and remove players
    };

    /// A dialog named "ProfilesDialog" in mode, not built.
    explicit ProfilesDialog(Mode mode);
    /// The boxes go first, then the buttons and layers with the dialog.
    ~ProfilesDialog() override;

    /// Opens the layout and builds the plate, the menu and next buttons, the title, and the boxes
    /// of the mode. OB_FAIL (logged) without the layout; a missing element leaves its piece out.
    OBResultEnum Build() override;
    /// The show effect starts; the mode's boxes get ready (the first start's box takes a name).
    OBResultEnum OnShow() override;
    /// The dialog has closed: the mode acts (the first start plays on).
    OBResultEnum OnClosed() override;
    /// The menu and the next button end the dialog.
    OBResultEnum OnClick(widget::Button* button) override;

    /// box was chosen: the others are not.
    void NotifyBoxSelected(ProfileBox* box);
    /// box began a name entry, or (null) a name entry ended.
    void NotifyBoxEditing(ProfileBox* box);
    /// box's player was removed.
    void NotifyProfileRemoved(ProfileBox* box);

    /// Shows a button (clickable) or hides it (not clickable); nothing for null.
    static void ShowButton(BrannicButton* button, bool shown);

    /// The mode.
    Mode GetMode() const { return mMode; }
    /// The menu button, or null before Build made it.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The next button, or null before Build made it.
    BrannicButton* GetNextButton() const { return mNextButton; }
    /// The boxes, top first; none before Build.
    std::vector<ProfileBox*> GetBoxes() const;

private:
    Mode mMode;
    BrannicButton* mMenuButton = nullptr;
    BrannicButton* mNextButton = nullptr;
    std::unique_ptr<ProfileDialogImplementation> mImplementation;
};
