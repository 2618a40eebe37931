#pragma once

#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetMediator.h"

#include <string>

namespace widget
{

class DialogEffects;

/// A frame that opens and closes with show and hide effects: its name selects the effects
/// ("DialogEffects" of the game data, see DialogEffectsManager), which play on the dialog's own
/// layer. Like a board it is its own widget listener and its hit layer's listener.
///
/// Life cycle: shown by the frame manager -> OnShow creates the effects by name and starts them
/// (without effects OnShown comes at once) -> OnShown when the show effect ends -> Hide -> the
/// hide effect plays (after the show effect, when that still runs) -> Close -> removed at the
/// frame manager's next update, and deleted when Hide asked for it.
///
/// The effects are owned by the frame manager's task tree. The dialog stops them when it no
/// longer needs them and when it is destroyed, so that they never reach a deleted dialog.
class Dialog : public Frame, public WidgetMediator
{
public:
    /// A dialog without name or effects, listening to itself.
    Dialog();
    /// Stops the effects and makes them forget the dialog.
    ~Dialog() override;

    /// Builds the dialog's content; OB_OK by default.
    virtual OBResultEnum Build();
    /// Called when the dialog is fully shown: its show effect ended, or it has none; OB_OK by
    /// default.
    virtual OBResultEnum OnShown();
    /// Removes the dialog from its frame manager at the manager's next update, deleting it when
    /// the last Hide asked for it. OB_FAIL (logged) when no frame manager shows the dialog.
    virtual OBResultEnum Close();
    /// Hides the dialog: with effects, their hide effect plays and then the dialog closes;
    /// without, it closes at once. deleteOnClose: the dialog is deleted once it is removed.
    virtual OBResultEnum Hide(bool deleteOnClose);
    /// Replaces the effects: the current ones are stopped and forgotten. New effects (taken over)
    /// join the frame manager's task tree and start their show effect, whose error is returned;
    /// without new effects OnShown is called at once. Effects given to a dialog that no frame
    /// manager shows are deleted, and OB_FAIL (logged) is returned.
    virtual OBResultEnum SetEffects(DialogEffects* effects);

    /// The frame entered the frame manager: the effects of the dialog's name are created and
    /// started (none for a dialog without a name or without effects of its name).
    OBResultEnum OnShow() override;
    /// The dialog loses its frame: the effects are stopped and forgotten.
    OBResultEnum OnDetach() override;

    /// Sets the name that selects the dialog's effects.
    void SetName(const std::string& name) { mName = name; }
    /// The name that selects the dialog's effects.
    const std::string& GetName() const { return mName; }
    /// The running effects, or null.
    DialogEffects* GetEffects() const { return mEffects; }
    /// True when the dialog is deleted once it is closed.
    bool GetDeleteOnClose() const { return mDeleteOnClose; }

private:
    friend class DialogEffects;

    /// Stops the current effects (when any) and forgets them.
    void StopEffects();
    /// effects are going away: forgets them when they are the current ones.
    void ForgetEffects(const DialogEffects* effects);

    std::string mName;
    DialogEffects* mEffects = nullptr;
    bool mDeleteOnClose = false;
};

} // namespace widget
