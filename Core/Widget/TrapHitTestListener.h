#pragma once

#include "Core/Layer/HitTestListener.h"
#include "Core/Widget/Widget.h"

namespace widget
{

/// A hit-test listener that swallows the pointer for a decoration: a press or double click
/// activates the owner's frame, a move or drag clears the frame's hovered widget, and every
/// event stops there.
class TrapHitTestListener : public layer::HitTestListener
{
public:
    /// A trap for owner's frame.
    explicit TrapHitTestListener(Widget* owner) : mOwner(owner) {}

    /// Activates the owner's frame.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// Activates the owner's frame.
    OBResultEnum OnDoubleClick(const math::Vector3& point, int button) override;
    /// Clears the hovered widget of the owner's frame.
    OBResultEnum OnMouseMove(const math::Vector3& point) override;
    /// Clears the hovered widget of the owner's frame.
    OBResultEnum OnMouseDrag(const math::Vector3& point) override;

    /// The widget whose frame the trap serves.
    Widget* GetOwner() const { return mOwner; }

private:
    /// Makes the owner's frame the active frame (when the frame is shown).
    OBResultEnum ActivateOwnersFrame() { return mOwner != nullptr ? mOwner->ActivateFrame() : OB_OK; }
    /// Clears the hovered widget of the owner's frame.
    OBResultEnum ClearHover();

    Widget* mOwner;
};

} // namespace widget
