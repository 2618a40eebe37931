#pragma once

#include "Core/Base/DeferredDeletable.h"
#include "Core/Base/MaybeOwned.h"
#include "Core/Base/Result.h"
#include "Core/Widget/TypeId.h"
#include "Core/Widget/WidgetContainer.h"

namespace layer
{
class Layer;
}

namespace widget
{

class Frame;
class FrameManager;
class WidgetListener;

/// The behaviour behind a piece of the screen: it owns or uses one layer, has a parent widget
/// and child widgets, belongs to a frame, and talks to the outside through its WidgetListener.
/// Pointer input arrives through a WidgetHitTestListener on its layers. Widgets are deleted
/// through the frame manager's deferred deletion rather than in place.
///
/// A widget destroyed while attached leaves its parent and its frame first (without calling
/// its listener); its owned layer leaves its parent layer before it is deleted. Children left
/// at destruction are not deleted: they lose their parent.
class Widget : public WidgetContainer, public base::DeferredDeletable
{
public:
    /// A detached widget: no parent, frame, listener or layer; input passes through children.
    Widget();
    /// Leaves the parent and the frame, orphans the remaining children, deletes the owned layer.
    ~Widget() override;

    /// Sets the listener (not owned; null: none). With drawHooks and a listener, the layer's
    /// pre- and post-draw hooks call the listener's OnPreDraw and OnPostDraw; otherwise the
    /// layer's hooks are cleared.
    void SetListener(WidgetListener* listener, bool drawHooks);
    /// Replaces the layer (the owned one is detached and deleted first), then installs the
    /// listener's draw hooks on it as SetListener does.
    void SetLayer(layer::Layer* layer, bool owned, bool drawHooks);
    /// Gives the widget a new plain layer of its own, with draw hooks.
    void CreateLayer();

    /// The listener's OnUpdate, then every child's Update, in order.
    OBResultEnum Update(float dt);
    /// Gives the widget and its subtree a frame (OnAttach), or takes it away (OnDetach; a
    /// non-zero answer keeps the frame and is returned).
    OBResultEnum SetFrame(Frame* frame);
    /// Tells the widget and its subtree that its frame entered (OnShow, manager given) or left
    /// (OnHide, null) the frame manager.
    OBResultEnum NotifyShow(FrameManager* manager);

    /// Sets the widget's own disabled state and passes the result down to the children; the
    /// widget's own listener is not told.
    OBResultEnum SetDisabled(bool disabled);
    /// Passes this widget's disabled state down to every child as their inherited state.
    OBResultEnum PropagateDisabled();
    /// Sets child's inherited disabled state; when it changed, tells the child's listener and
    /// passes it further down.
    OBResultEnum SetInheritedDisabled(Widget* child, bool disabled);
    /// Selects OnDisableMarked instead of OnDisable for this widget's notifications.
    void SetMarked(bool marked) { mMarked = marked; }

    /// Records that the pointer is over the widget itself (viaChild false) or over one of its
    /// descendants (viaChild true), and tells the listener.
    OBResultEnum SetHovered(bool on, bool viaChild);
    /// Records whether the widget holds the mouse capture.
    void SetCaptured(bool captured) { mCaptured = captured; }

    /// Adds child under this widget: it joins the child list, gets this widget's frame (and is
    /// shown when the frame is), its layer goes under parentLayer (this widget's layer when
    /// null), and it inherits this widget's disabled state. A child of another widget leaves it
    /// first. Fails, changing nothing, for a null child, this widget or one of its ancestors.
    virtual OBResultEnum AttachChild(Widget* child, layer::Layer* parentLayer = nullptr);
    /// Takes child out from under this widget: its inherited disabled state is cleared, it is
    /// hidden and loses its frame, its layer leaves its parent layer. A widget that is not a
    /// child changes nothing and gives OB_FAIL.
    virtual OBResultEnum RemoveChild(Widget* child);

    /// The class's type id.
    virtual const TypeId& GetTypeId() const;
    /// The type id of the Widget class itself: the root id.
    static TypeId& ClassTypeId();

    /// Hit-tests a press at the screen point (x, y) over the widget's layer tree; handled tells
    /// whether a listener consumed it. Errors of listeners are returned.
    OBResultEnum HitTestMouseDown(float x, float y, int button, bool& handled);
    /// Hit-tests a release, as HitTestMouseDown.
    OBResultEnum HitTestMouseUp(float x, float y, int button, bool& handled);
    /// Hit-tests a move, as HitTestMouseDown.
    OBResultEnum HitTestMouseMove(float x, float y, bool& handled);
    /// Hit-tests a drag, as HitTestMouseDown.
    OBResultEnum HitTestMouseDrag(float x, float y, bool& handled);
    /// Hit-tests a wheel turn, as HitTestMouseDown.
    OBResultEnum HitTestMouseWheel(float x, float y, int value, bool& handled);
    /// Brings the bounds of the frame's layer tree up to date.
    void UpdateFrameBounds();
    /// Makes the widget's frame the active frame (nothing when the frame is not shown).
    OBResultEnum ActivateFrame();

    /// The parent widget, or null.
    Widget* GetParent() const { return mParent; }
    /// The frame the widget belongs to, or null.
    Frame* GetFrame() const { return mFrame; }
    /// The frame manager that shows the widget's frame, or null.
    FrameManager* GetFrameManager() const;
    /// The listener, or null.
    WidgetListener* GetListener() const { return mListener; }
    /// The layer, or null.
    layer::Layer* GetLayer() const { return mLayer.Get(); }
    /// True when the widget is disabled for input: by itself or by an ancestor.
    bool IsDisabled() const { return mDisabled || mInheritedDisabled; }
    /// True while an ancestor is disabled.
    bool IsInheritedDisabled() const { return mInheritedDisabled; }
    /// True when the pointer is over the widget itself.
    bool IsHovered() const { return mHovered; }
    /// True when the pointer is over one of the widget's descendants.
    bool IsChildHovered() const { return mChildHovered; }
    /// True while the widget holds the mouse capture.
    bool IsCaptured() const { return mCaptured; }
    /// True when a press on the widget starts the mouse capture.
    bool HasCaptureOnPress() const { return mCaptureOnPress; }
    /// True when moves and drags are still hit-tested inside the widget while it holds the
    /// capture.
    bool HasInputThroughChildren() const { return mInputThroughChildren; }
    /// True when this widget is ancestor or one of ancestor's descendants.
    bool IsWithin(const Widget* ancestor) const;

protected:
    /// Lets a press on the widget start the mouse capture.
    void SetCaptureOnPress(bool capture) { mCaptureOnPress = capture; }
    /// Lets moves and drags be hit-tested inside the widget while it holds the capture.
    void SetInputThroughChildren(bool through) { mInputThroughChildren = through; }

private:
    friend class Frame;
    friend class WidgetContainer;

    /// Clears the parent link without telling anyone (the parent let go of the widget).
    void ForgetParent() { mParent = nullptr; }
    /// Clears the frame link of this subtree wherever it is frame, without telling anyone (the
    /// frame is going away).
    void ForgetFrame(const Frame* frame);
    /// The listener's OnDisable or OnDisableMarked, as the widget is marked.
    OBResultEnum NotifyDisabled(bool disabled);
    /// Hides child's subtree and takes its frame away, as RemoveChild does.
    OBResultEnum DetachFromFrame(Widget* child);
    /// Holds layer (owned when owned); an owned layer that goes is taken out of its parent and
    /// deleted.
    void ReplaceLayer(layer::Layer* layer, bool owned);

    bool mMarked = false;
    Widget* mParent = nullptr;
    Frame* mFrame = nullptr;
    WidgetListener* mListener = nullptr;
    base::MaybeOwned<layer::Layer> mLayer; ///< deleted with the widget when owned
    bool mCaptureOnPress = false;
    bool mInputThroughChildren = true;
    bool mDisabled = false;
    bool mInheritedDisabled = false;
    bool mHovered = false;
    bool mChildHovered = false;
    bool mCaptured = false;
};

} // namespace widget
