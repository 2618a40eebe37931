#pragma once

#include "Game/Shell/Dialogs/Profiles/BoxState.h"

/// An empty place, "EmptyProfile": a click chooses the box (the others are deselected), locks the
/// other empty places and starts a name entry here.
class EmptyProfileState : public BoxState
{
public:
    using BoxState::BoxState;

    Kind GetKind() const override { return KIND_EMPTY; }
    /// The empty look and its text; the area takes clicks.
    void Enter() override;
    /// The area takes clicks when enabled.
    void SetEnabled(bool enabled) override;
    /// Chosen, then the name entry.
    void OnBoxClick() override;
};
