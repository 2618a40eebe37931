#pragma once

#include "Game/Shell/Dialogs/Profiles/BoxState.h"

/// The name entry: "TypeName" over the line edit, which starts with a proposed name and takes
/// the dialog's keys. The done button, shown only for a name no player has, creates the player;
/// choosing another box drops the entry, and the other empty places take clicks again.
class CreateProfileState : public BoxState
{
public:
    using BoxState::BoxState;

    Kind GetKind() const override { return KIND_CREATE; }
    /// The prompt, the line edit with the proposed name, the done button when that name is new;
    /// the dialog's keys go to the line edit.
    void Enter() override;
    /// Hides the look; the dialog takes its keys back.
    void Leave() override;
    /// Another box was chosen: the entry is dropped, the box is empty again and the other empty
    /// places take clicks again.
    void SetSelected(bool selected) override;
    /// The done button creates the player of the typed name, current, and shows it.
    void OnButtonClick(widget::Button* button) override;
};
