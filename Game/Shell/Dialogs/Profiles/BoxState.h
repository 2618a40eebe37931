#pragma once

namespace widget
{
class Button;
}

class ProfileBox;

/// One look of a ProfileBox and what it does with clicks. The box makes a state when it enters
/// it and deletes it after Leave. Every operation does nothing unless the state says otherwise.
class BoxState
{
public:
    /// The four looks.
    enum Kind
    {
        KIND_EMPTY,   ///< an empty place
        KIND_CREATE,  ///< the name entry
        KIND_PROFILE, ///< a player
        KIND_REMOVE,  ///< the question whether to delete the player
    };

    /// The state of box.
    explicit BoxState(ProfileBox& box) : mBox(box) {}
    /// Nothing to release.
    virtual ~BoxState() = default;
    BoxState(const BoxState&) = delete;
    BoxState& operator=(const BoxState&) = delete;

    /// Which look this is.
    virtual Kind GetKind() const = 0;
    /// Shows the look.
    virtual void Enter() = 0;
    /// Hides the look: every piece of the box hidden.
    virtual void Leave();
    /// The dialog chose a box: this one when selected.
    virtual void SetSelected(bool /*selected*/) {}
    /// Another box takes a name (enabled false) or no longer does.
    virtual void SetEnabled(bool /*enabled*/) {}
    /// The current player may have changed.
    virtual void RefreshSelection() {}
    /// A click on the box's area.
    virtual void OnBoxClick() {}
    /// A click on one of the box's buttons.
    virtual void OnButtonClick(widget::Button* /*button*/) {}

protected:
    /// The box.
    ProfileBox& Box() const { return mBox; }

private:
    ProfileBox& mBox;
};
