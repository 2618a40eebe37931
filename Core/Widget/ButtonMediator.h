#pragma once

#include "Core/Widget/WidgetMediator.h"

namespace widget
{

class Button;

/// Drives a button: as its widget listener and as the hit-test listener of its layers it turns
/// the pointer into the button's look and its click. The look follows the pointer (hover), a
/// press (pressed) and the disabled state (normal); a release while the pointer is still over
/// the button clicks it, a release elsewhere only returns it to normal. Derived mediators show
/// the looks (OnStateChanged).
class ButtonMediator : public WidgetMediator
{
public:
    /// A mediator for no button yet.
    ButtonMediator();

    /// Drives button: becomes its listener (with draw hooks) and its mediator, owned by it when
    /// owned. Returns OB_OK.
    virtual OBResultEnum Attach(Button* button, bool owned);
    /// The button's look changes to state (a Button::State); OB_OK by default. An error keeps
    /// the old look.
    virtual OBResultEnum OnStateChanged(int state);

    /// The pointer came over the button (hover, or pressed while it holds the capture) or left
    /// it (normal); a disabled button stays normal.
    OBResultEnum OnMouseOver(bool over) override;
    /// Disabled: normal. Enabled again: hover when the pointer is over the button, else normal.
    OBResultEnum OnDisable(bool disabled) override;
    /// The release ends the capture (a move is re-sent, refreshing the hover); then a button
    /// still under the pointer shows hover and is clicked, any other shows normal.
    OBResultEnum OnCaptureMouseUp(MouseCapture& capture, const math::Vector3& point, int button) override;
    /// A press shows the button pressed.
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    /// The capture a press starts: the button and its layer, points in the layer's parent space.
    void FillCapture(const math::Vector3& point, MouseCapture& capture) override;

    /// The button driven, or null.
    Button* GetButton() const { return mButton; }

protected:
    /// Changes the button's look to state when it differs: OnStateChanged first, then the
    /// button's state when that succeeded.
    OBResultEnum SetState(int state);

private:
    Button* mButton = nullptr;
};

} // namespace widget
