#pragma once

#include "Core/Base/Result.h"

#include <vector>

class ProfileBox;

/// What the profiles dialog does in its mode: the boxes it shows and how it answers them.
class ProfileDialogImplementation
{
public:
    /// Deletes the boxes.
    virtual ~ProfileDialogImplementation() = default;

    /// Makes the boxes in the built dialog.
    virtual OBResultEnum Build() = 0;
    /// box was chosen (clicked).
    virtual void OnBoxSelected(ProfileBox* box) = 0;
    /// box began a name entry, or (null) a name entry ended, confirmed or dropped.
    virtual void OnBoxEditing(ProfileBox* box) = 0;
    /// box's player was removed; the current player may be another now.
    virtual void OnProfileRemoved(ProfileBox* box) = 0;
    /// The dialog entered the frame manager.
    virtual void OnShow() = 0;
    /// The dialog has closed.
    virtual void OnClosed() = 0;
    /// The boxes, top first.
    virtual std::vector<ProfileBox*> GetBoxes() const = 0;
};
