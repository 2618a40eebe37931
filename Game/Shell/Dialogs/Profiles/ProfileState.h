#pragma once

#include "Game/Shell/Dialogs/Profiles/BoxState.h"

/// A player: the name, the star total out of 480 and the delete button, in the gold look with a
/// larger name while the player is current. A click chooses the player for the whole dialog.
class ProfileState : public BoxState
{
public:
    using BoxState::BoxState;

    Kind GetKind() const override { return KIND_PROFILE; }
    /// The player's look, the star total and the delete button.
    void Enter() override;
    /// Chosen: the player becomes current, in the gold look; not chosen: the plain look.
    void SetSelected(bool selected) override;
    /// The gold look exactly when the player is current.
    void RefreshSelection() override;
    /// Chosen for the whole dialog.
    void OnBoxClick() override;
    /// The delete button asks first.
    void OnButtonClick(widget::Button* button) override;

private:
    /// The gold look and the larger name (selected), or the plain look.
    void ShowSelected(bool selected);
};
