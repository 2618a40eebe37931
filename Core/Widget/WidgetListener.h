#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/Vector3.h"

namespace render
{
class Graphics;
}

namespace layer
{
class Layer;
}

namespace widget
{

class MouseCapture;

/// What a widget tells the outside: its update, its layer's drawing, its frame's comings and
/// goings, pointer and keyboard events. Every operation returns 0 on success and does nothing by
/// default, except the captured-mouse handlers (see each). Captured points are in the capture's
/// space (MouseCapture::ToLocal).
class WidgetListener
{
public:
    /// Listeners are deleted by their owners.
    virtual ~WidgetListener() = default;

    /// Every frame, from Widget::Update, with the frame time in seconds.
    virtual OBResultEnum OnUpdate(float dt);
    /// Before the widget's layer draws (installed as the layer's pre-draw hook).
    virtual OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* layer);
    /// After the widget's layer and its children drew (the layer's post-draw hook).
    virtual OBResultEnum OnPostDraw(render::Graphics* graphics, layer::Layer* layer);
    /// The widget got a frame.
    virtual OBResultEnum OnAttach();
    /// The widget is losing its frame; a non-zero answer during its removal from a parent keeps
    /// the frame.
    virtual OBResultEnum OnDetach();
    /// The widget's frame entered the frame manager.
    virtual OBResultEnum OnShow();
    /// The widget's frame left the frame manager.
    virtual OBResultEnum OnHide();
    /// The pointer entered (true) or left (false) the widget itself.
    virtual OBResultEnum OnMouseOver(bool over);
    /// The pointer entered (true) or left (false) a descendant of the widget.
    virtual OBResultEnum OnChildMouseOver(bool over);
    /// The widget's inherited disabled state changed.
    virtual OBResultEnum OnDisable(bool disabled);
    /// The same as OnDisable, for marked widgets.
    virtual OBResultEnum OnDisableMarked(bool disabled);
    /// A key went down while the widget has the keyboard focus of the active frame.
    virtual OBResultEnum OnKeyDown(int key);
    /// A key went up while the widget has the keyboard focus of the active frame.
    virtual OBResultEnum OnKeyUp(int key);
    /// A character was typed while the widget has the keyboard focus of the active frame.
    virtual OBResultEnum OnChar(char16_t character);

    /// A press while the widget holds the mouse capture.
    virtual OBResultEnum OnCaptureMouseDown(MouseCapture& capture, const math::Vector3& point, int button);
    /// A release while the widget holds the capture; the default releases the capture and
    /// re-sends a move at the last point, so the hover is right at once.
    virtual OBResultEnum OnCaptureMouseUp(MouseCapture& capture, const math::Vector3& point, int button);
    /// A double click while the widget holds the capture.
    virtual OBResultEnum OnCaptureDoubleClick(MouseCapture& capture, const math::Vector3& point, int button);
    /// A move while the widget holds the capture; the default hit-tests the move inside the
    /// widget's layer when the widget passes input through its children.
    virtual OBResultEnum OnCaptureMouseMove(MouseCapture& capture, const math::Vector3& point);
    /// A drag while the widget holds the capture; the default hit-tests the drag inside the
    /// widget's layer when the widget passes input through its children, and clears the frame's
    /// hovered widget when nothing there took it.
    virtual OBResultEnum OnCaptureMouseDrag(MouseCapture& capture, const math::Vector3& point);
    /// A wheel turn while the widget holds the capture.
    virtual OBResultEnum OnCaptureMouseWheel(MouseCapture& capture, const math::Vector3& point, int value);
};

} // namespace widget
