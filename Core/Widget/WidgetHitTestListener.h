#pragma once

#include "Core/Layer/HitTestListener.h"
#include "Core/Widget/Widget.h"

namespace widget
{

class MouseCapture;

/// The hit-test listener that turns pointer events on a widget's layers into widget behaviour:
/// a press activates the widget's frame and, for widgets that capture on press, starts the mouse
/// capture; a move or drag makes the widget the frame's hovered widget; a disabled widget gets
/// nothing further. The widget-level events (OnWidgetMouseDown, ...) are for derived classes.
/// A hit on the widget's layers always consumes the event.
class WidgetHitTestListener : public layer::HitTestListener
{
public:
    /// A listener for owner (may be set later).
    explicit WidgetHitTestListener(Widget* owner = nullptr) : mOwner(owner) {}

    /// Sets the widget whose layers this listener serves.
    void SetOwner(Widget* owner) { mOwner = owner; }
    /// The widget whose layers this listener serves.
    Widget* GetOwner() const { return mOwner; }

    /// Activates the owner's frame; unless the owner is disabled, starts the capture (for
    /// widgets that capture on press) and calls OnWidgetMouseDown.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// OnWidgetMouseUp unless the owner is disabled.
    OBResultEnum OnMouseUp(const math::Vector3& point, int button) override;
    /// Activates the owner's frame; OnWidgetDoubleClick unless the owner is disabled.
    OBResultEnum OnDoubleClick(const math::Vector3& point, int button) override;
    /// Makes the owner the frame's hovered widget; OnWidgetMouseMove unless it is disabled.
    OBResultEnum OnMouseMove(const math::Vector3& point) override;
    /// Makes the owner the frame's hovered widget; OnWidgetMouseDrag unless it is disabled.
    OBResultEnum OnMouseDrag(const math::Vector3& point) override;
    /// OnWidgetMouseWheel unless the owner is disabled.
    OBResultEnum OnMouseWheel(const math::Vector3& point, unsigned value) override;

    /// A press on the enabled owner.
    virtual OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button);
    /// A release on the enabled owner.
    virtual OBResultEnum OnWidgetMouseUp(const math::Vector3& point, int button);
    /// A double click on the enabled owner.
    virtual OBResultEnum OnWidgetDoubleClick(const math::Vector3& point, int button);
    /// A move over the enabled owner.
    virtual OBResultEnum OnWidgetMouseMove(const math::Vector3& point);
    /// A drag over the enabled owner.
    virtual OBResultEnum OnWidgetMouseDrag(const math::Vector3& point);
    /// A wheel turn over the enabled owner.
    virtual OBResultEnum OnWidgetMouseWheel(const math::Vector3& point, unsigned value);
    /// Fills the capture that a press starts: by default the owner, the layer receiving the
    /// press, the press point, points in the layer's parent space.
    virtual void FillCapture(const math::Vector3& point, MouseCapture& capture);

private:
    /// Makes the owner's frame the active frame (when the frame is shown).
    OBResultEnum ActivateOwnersFrame() { return mOwner != nullptr ? mOwner->ActivateFrame() : OB_OK; }
    /// Makes the owner its frame's hovered widget.
    OBResultEnum HoverOwner();
    /// True when there is no owner or it is disabled.
    bool IsOwnerDisabled() const;

    Widget* mOwner;
};

} // namespace widget
