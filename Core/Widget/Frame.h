#pragma once

#include "Core/Widget/Widget.h"

namespace layer
{
class RectHitLayer;
}

namespace render
{
class Graphics;
}

namespace widget
{

/// A top-level widget (a screen, a dialog, a fade): its own frame, with an invisible rectangle
/// layer of its own that catches the pointer. It tracks the widget the pointer is over and
/// whether it is the active frame; its keyboard focus is the frame itself.
///
/// A frame destroyed while its frame manager shows it leaves the manager first (without its
/// widgets being told), releasing the mouse capture when one of its widgets holds it.
class Frame : public Widget
{
public:
    /// A frame with its hit layer (empty rectangle) installed as its owned layer.
    Frame();
    /// Leaves the frame manager; the widgets left below lose their frame.
    ~Frame() override;

    /// The hit layer's rectangle: x, y, width, height.
    void GetHitRect(float& x, float& y, float& width, float& height) const;
    /// Sets the hit layer's rectangle; its content box is recomputed at the next bounds update.
    void SetHitRect(float x, float y, float width, float height);

    /// Makes the frame active or not; a change calls OnActivate or OnDeactivate.
    OBResultEnum SetActive(bool active);
    /// Called when the frame becomes active.
    virtual OBResultEnum OnActivate();
    /// Called when the frame stops being active.
    virtual OBResultEnum OnDeactivate();

    /// Moves the hover to widget (null: no widget): the old hovered widget and its ancestors
    /// are told that the pointer left, the new one and its ancestors that it came, except the
    /// ancestors the two share. The frame becomes the manager's hover frame.
    OBResultEnum SetHoverWidget(Widget* widget);

    /// A key went down: to the focus widget's listener.
    OBResultEnum OnKeyDown(int key);
    /// A key went up: to the focus widget's listener.
    OBResultEnum OnKeyUp(int key);
    /// A character was typed: to the focus widget's listener.
    OBResultEnum OnChar(char16_t character);

    /// Draws the frame's layer tree.
    OBResultEnum DrawLayer(render::Graphics* graphics);

    /// The class's type id.
    const TypeId& GetTypeId() const override;
    /// The type id of the Frame class.
    static TypeId& ClassTypeId();

    /// The frame manager that shows the frame, or null.
    FrameManager* GetFrameManager() const { return mFrameManager; }
    /// The hit layer (owned by the frame as its layer).
    layer::RectHitLayer* GetHitRectLayer() const { return mHitLayer; }
    /// True while the frame is the active frame.
    bool IsActive() const { return mActive; }
    /// The widget the pointer is over, or null.
    Widget* GetHoverWidget() const { return mHoverWidget; }

    /// The subtree of widget leaves the frame: the hover moves off it (telling the widgets)
    /// and the mouse capture is released (no move is re-sent) when they lie in it.
    OBResultEnum ReleaseWidget(Widget* widget);
    /// widget is being destroyed: the hover and the mouse capture are dropped without telling
    /// anyone when they lie in its subtree.
    void ForgetWidget(Widget* widget);

private:
    friend class FrameManager;

    /// The keyboard focus widget's listener, or null.
    WidgetListener* FocusListener() const;
    /// Records the manager that shows the frame (null: none).
    void SetFrameManager(FrameManager* manager) { mFrameManager = manager; }

    FrameManager* mFrameManager = nullptr;
    /// The manager holding a deferred show of the frame that has not applied yet, or null.
    FrameManager* mQueuedIn = nullptr;
    layer::RectHitLayer* mHitLayer = nullptr;
    bool mActive = false;
    Widget* mHoverWidget = nullptr;
    Widget* mFocusWidget = nullptr;
};

} // namespace widget
