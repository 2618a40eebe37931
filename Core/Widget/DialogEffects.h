#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Task.h"

namespace widget
{

class Dialog;

/// The show and hide effects of one dialog: a task of the frame manager's task tree (deleted by
/// the tree once finished) that plays on the dialog's layer. The dialog points at its effects
/// and the effects at their dialog; whichever goes first makes the other forget it.
class DialogEffects : public base::Task
{
public:
    /// Effects for no dialog yet: a task deleted when done, finished by its owner, that keeps its
    /// parent alive.
    DialogEffects();
    /// Makes the dialog forget the effects when it still knows them.
    ~DialogEffects() override;

    /// Sets the dialog the effects play on. Returns OB_OK.
    virtual OBResultEnum SetDialog(Dialog* dialog);
    /// Starts the show effect.
    virtual OBResultEnum Show() = 0;
    /// Starts the hide effect; the dialog closes when it ends.
    virtual OBResultEnum Hide() = 0;
    /// Finishes the task (the task tree deletes it) and forgets the dialog. Returns OB_OK.
    virtual OBResultEnum Stop();

    /// The dialog the effects play on, or null.
    Dialog* GetDialog() const { return mDialog; }

private:
    Dialog* mDialog = nullptr;
};

} // namespace widget
