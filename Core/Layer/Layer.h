#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Layer/Drawable.h"

#include <cstddef>
#include <vector>

namespace layer
{

class HitTestListener;
class Layer;
struct OnMouseDown;
struct OnMouseDrag;
struct OnMouseMove;
struct OnMouseUp;
struct OnMouseWheel;

/// A hook run before or after a layer draws; a non-zero result stops the drawing.
using DrawHook = base::SharedPtr<base::Delegate2<render::Graphics*, Layer*, OBResultEnum>>;

/// A node of the layer tree: a Drawable with a parent, an ordered list of children (the first
/// drawn first, at the bottom), an optional hit-test listener and two draw hooks.
///
/// A layer owns neither its parent, its children nor its listener. A layer destroyed while
/// attached leaves its parent first, and its children are left without a parent.
class Layer : public Drawable
{
public:
    /// The children, in drawing order.
    using Children = std::vector<Layer*>;

    /// A detached layer with no children, no listener and no hooks.
    Layer() = default;
    /// Leaves the parent, detaches the children (which are not deleted) and drops the hooks.
    ~Layer() override;

    /// Draws nothing: a plain layer only groups its children.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;
    /// Draws the layer and its subtree: pre-draw hook, update, own content, children, post-draw
    /// hook; stops at the first non-zero result and returns it. An invisible layer draws nothing.
    virtual OBResultEnum Draw(render::Graphics* graphics);
    /// The layer's own hit test at a point in local space, after the content box test passed.
    virtual bool HitTestPoint(const math::Vector3& local);

    /// Appends child on top, taking it from its former parent first.
    void AddChild(Layer* child);
    /// Puts child at index (0 is the bottom; the child count appends), taking it from its former
    /// parent first.
    void InsertChild(Layer* child, std::size_t index);
    /// Detaches child when it is one of the children; otherwise nothing happens.
    void RemoveChild(Layer* child);
    /// Detaches layer from its parent when both exist.
    static void RemoveFromParent(Layer* layer);
    /// Deletes every child (their own children first when recursive); the list ends empty.
    void DeleteChildren(bool recursive);

    /// The parent, or null.
    Layer* GetParent() const { return mParent; }
    /// The children, in drawing order.
    const Children& GetChildren() const { return mChildren; }
    /// The first child (the bottom one).
    Children::const_iterator ChildrenBegin() const { return mChildren.begin(); }
    /// The end of the children.
    Children::const_iterator ChildrenEnd() const { return mChildren.end(); }

    /// Sets the listener that receives the pointer for this layer (not owned; null: none).
    void SetHitTestListener(HitTestListener* listener) { mListener = listener; }
    /// The hit-test listener, or null.
    HitTestListener* GetHitTestListener() const { return mListener; }
    /// Installs the hook run before the layer draws; an empty handle removes it.
    void SetPreDrawHook(const DrawHook& hook) { mPreDrawHook = hook; }
    /// Installs the hook run after the layer and its children drew; an empty handle removes it.
    void SetPostDrawHook(const DrawHook& hook) { mPostDrawHook = hook; }

    /// Takes the ancestors' alpha into the final alpha (default), or only the base alpha.
    void SetInheritAlpha(bool inherit) { mInheritAlpha = inherit; }
    /// True when the final alpha includes the ancestors' alpha.
    bool GetInheritAlpha() const { return mInheritAlpha; }
    /// The alpha a non-inheriting child starts from.
    float GetBaseAlpha() const { return mBaseAlpha; }
    /// The opacity the layer draws with, as of the last update.
    float GetFinalAlpha() const { return mFinalAlpha; }

    /// Rebuilds this layer's transform from its parent's current one, when it was ever placed or
    /// its parent rebuilt since; the children then rebuild theirs at their next update.
    void UpdateTransform();
    /// Recomputes this layer's base and final alpha from its parent's current values.
    void UpdateAlpha();
    /// Updates the transforms of the ancestors, root first, then this layer's.
    void UpdateTransformFromRoot();
    /// Updates the alphas of the ancestors, root first, then this layer's.
    void UpdateAlphaFromRoot();
    /// Updates this layer's transform, then every descendant's, depth first in child order.
    void UpdateTransformTree();
    /// Updates this layer's alpha, then every descendant's, depth first in child order.
    void UpdateAlphaTree();
    /// Updates the ancestors' and this layer's transforms, then the subtree's when withChildren.
    void UpdateTransforms(bool withChildren);
    /// Updates the ancestors' and this layer's alphas, then the subtree's when withChildren.
    void UpdateAlphas(bool withChildren);
    /// Brings the content, subtree and parent-space boxes of the subtree up to date; true when
    /// this layer's parent-space box was recomputed.
    bool UpdateBounds();

    // Mouse walks: each tests this layer's tree with point (in this layer's parent space),
    // delivers the event to the top-most layer hit that has a listener of its own or an
    // ancestor's, and sets handled when the event was consumed. A listener's error aborts the
    // walk and is returned, with handled left alone.

    /// The walk of a press.
    OBResultEnum DispatchMouseDown(const math::Vector3& point, const OnMouseDown& message, bool& handled);
    /// The walk of a release.
    OBResultEnum DispatchMouseUp(const math::Vector3& point, const OnMouseUp& message, bool& handled);
    /// The walk of a move.
    OBResultEnum DispatchMouseMove(const math::Vector3& point, const OnMouseMove& message, bool& handled);
    /// The walk of a drag (a move with a button held).
    OBResultEnum DispatchMouseDrag(const math::Vector3& point, const OnMouseDrag& message, bool& handled);
    /// The walk of a wheel turn.
    OBResultEnum DispatchMouseWheel(const math::Vector3& point, const OnMouseWheel& message, bool& handled);

    /// out := in (a point in the parent's space) in this layer's space; 2D layers only.
    void ToLocal(const math::Vector3& in, math::Vector3& out) const;
    /// out := in (a point in the root's space) in this layer's space, carried down through the
    /// 2D ancestors; layers that are not 2D leave the point as it is.
    void ScreenToLocal(const math::Vector3& in, math::Vector3& out) const;
    /// True when a's transformed origin lies at a smaller z than b's (a sorts first).
    static bool CompareDepth(const Layer* a, const Layer* b);

private:
    /// One of the updates of a single layer (UpdateTransform, UpdateAlpha).
    using Update = void (Layer::*)();

    /// Runs update on the ancestors, root first, then on this layer.
    void UpdateFromRoot(Update update);
    /// Runs update on this layer, then on every descendant, depth first in child order.
    void UpdateTree(Update update);
    /// Runs update from the root down to this layer, then over the subtree when withChildren.
    void UpdatePath(Update update, bool withChildren);
    /// True when layer is this layer or one of its ancestors.
    bool IsSelfOrAncestor(const Layer* layer) const;
    /// Takes child from its former parent and makes this its parent; false when child cannot be
    /// a child of this layer (null, this layer or an ancestor).
    bool Adopt(Layer* child);

    Layer* mParent = nullptr;
    Children mChildren;
    HitTestListener* mListener = nullptr;
    DrawHook mPreDrawHook;
    DrawHook mPostDrawHook;
    bool mTransformPending = false;
    bool mChildrenChanged = false; ///< a child came or went since the last bounds update
    bool mInheritAlpha = true;
    float mBaseAlpha = 1.0f;
    float mFinalAlpha = 1.0f;
};

} // namespace layer
