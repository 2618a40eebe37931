#pragma once

#include "Game/Shell/Dialogs/Profiles/BoxState.h"

/// The question whether to delete the player, "RemoveProfile", with yes (the player goes, the
/// box becomes an empty place) and no (back to the player).
class RemoveProfileState : public BoxState
{
public:
    using BoxState::BoxState;

    Kind GetKind() const override { return KIND_REMOVE; }
    /// The player's plate, the star total, the question, yes and no.
    void Enter() override;
    /// Yes removes the player; no keeps it.
    void OnButtonClick(widget::Button* button) override;
};
