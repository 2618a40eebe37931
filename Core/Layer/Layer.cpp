#include "Core/Layer/Layer.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/HitTestWalk.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/OnMouseDrag.h"
#include "Core/Layer/OnMouseMove.h"
#include "Core/Layer/OnMouseUp.h"
#include "Core/Layer/OnMouseWheel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace layer
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Layer::~Layer()
{
    RemoveFromParent(this);
    for (Layer* child : mChildren)
        child->mParent = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Drawing

OBResultEnum Layer::DrawSelf(render::Graphics* /*graphics*/)
{
    return OB_OK;
}

OBResultEnum Layer::Draw(render::Graphics* graphics)
{
    if (!IsVisible())
        return OB_OK;
    if (mPreDrawHook)
    {
        const DrawHook hook = mPreDrawHook; // the hook may replace itself while it runs
        const OBResultEnum result = hook->Invoke(graphics, this);
        if (result != OB_OK)
            return result;
    }
    UpdateTransform();
    UpdateAlpha();
    OBResultEnum result = DrawSelf(graphics);
    if (result != OB_OK)
        return result;
    // By index: a hook below may add or remove children of this layer while they draw.
    for (std::size_t i = 0; i < mChildren.size(); ++i)
    {
        result = mChildren[i]->Draw(graphics);
        if (result != OB_OK)
            return result;
    }
    if (!mPostDrawHook)
        return OB_OK;
    const DrawHook hook = mPostDrawHook;
    return hook->Invoke(graphics, this);
}

bool Layer::HitTestPoint(const math::Vector3& /*local*/)
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Tree

void Layer::AddChild(Layer* child)
{
    if (!Adopt(child))
        return;
    mChildren.push_back(child);
}

void Layer::InsertChild(Layer* child, std::size_t index)
{
    if (!Adopt(child))
        return;
    if (index > mChildren.size())
    {
        OB_LOG(L"A layer has %d children and cannot take one at place %d; it goes on top\n",
               static_cast<int>(mChildren.size()), static_cast<int>(index));
        index = mChildren.size();
    }
    mChildren.push_back(child);
    std::rotate(mChildren.begin() + static_cast<std::ptrdiff_t>(index), std::prev(mChildren.end()), mChildren.end());
}

void Layer::RemoveChild(Layer* child)
{
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found == mChildren.end())
        return;
    child->mParent = nullptr;
    mChildren.erase(found);
    mChildrenChanged = true;
}

void Layer::RemoveFromParent(Layer* layer)
{
    if (layer == nullptr || layer->mParent == nullptr)
        return;
    layer->mParent->RemoveChild(layer);
}

void Layer::DeleteChildren(bool recursive)
{
    Children children;
    children.swap(mChildren);
    mChildrenChanged = true;
    for (Layer* child : children)
    {
        child->mParent = nullptr;
        if (recursive)
            child->DeleteChildren(true);
        delete child;
    }
}

// ---------------------------------------------------------------------------------------------
// Updates

void Layer::UpdateTransform()
{
    if (!IsTransformActive() && !mTransformPending)
        return;
    static const math::Transform kIdentity;
    BuildTransform(mParent != nullptr ? mParent->GetTransform() : kIdentity);
    for (Layer* child : mChildren)
        child->mTransformPending = true;
    mTransformPending = false;
}

void Layer::UpdateAlpha()
{
    if (mInheritAlpha)
    {
        mBaseAlpha = GetAlpha();
        mFinalAlpha = GetAlpha() * (mParent != nullptr ? mParent->mFinalAlpha : 1.0f);
        return;
    }
    mBaseAlpha = mParent != nullptr ? mParent->mBaseAlpha : 1.0f;
    mFinalAlpha = mBaseAlpha * GetAlpha();
}

void Layer::UpdateTransformFromRoot()
{
    UpdateFromRoot(&Layer::UpdateTransform);
}

void Layer::UpdateAlphaFromRoot()
{
    UpdateFromRoot(&Layer::UpdateAlpha);
}

void Layer::UpdateTransformTree()
{
    UpdateTree(&Layer::UpdateTransform);
}

void Layer::UpdateAlphaTree()
{
    UpdateTree(&Layer::UpdateAlpha);
}

void Layer::UpdateTransforms(bool withChildren)
{
    UpdatePath(&Layer::UpdateTransform, withChildren);
}

void Layer::UpdateAlphas(bool withChildren)
{
    UpdatePath(&Layer::UpdateAlpha, withChildren);
}

bool Layer::UpdateBounds()
{
    bool unchanged = !mChildrenChanged;
    mChildrenChanged = false;
    if (HasContent() && !IsContentValid())
    {
        CalcContentBounds();
        ValidateContent();
        unchanged = false;
    }
    for (Layer* child : mChildren)
    {
        if (child->UpdateBounds())
            unchanged = false;
    }
    if (unchanged && IsBoundsValid())
        return false;
    if (!unchanged)
    {
        math::BoundingBox& box = SubtreeBox();
        box.SetEmpty();
        for (const Layer* child : mChildren)
            box.Merge(child->GetParentBox());
        if (HasContent())
            box.Merge(GetContentBox());
    }
    UpdateParentBox();
    ValidateBounds();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Mouse walks

OBResultEnum Layer::DispatchMouseDown(const math::Vector3& point, const OnMouseDown& message, bool& handled)
{
    return HitTestWalk<OnMouseDown>::Dispatch(this, point, message, handled);
}

OBResultEnum Layer::DispatchMouseUp(const math::Vector3& point, const OnMouseUp& message, bool& handled)
{
    return HitTestWalk<OnMouseUp>::Dispatch(this, point, message, handled);
}

OBResultEnum Layer::DispatchMouseMove(const math::Vector3& point, const OnMouseMove& message, bool& handled)
{
    return HitTestWalk<OnMouseMove>::Dispatch(this, point, message, handled);
}

OBResultEnum Layer::DispatchMouseDrag(const math::Vector3& point, const OnMouseDrag& message, bool& handled)
{
    return HitTestWalk<OnMouseDrag>::Dispatch(this, point, message, handled);
}

OBResultEnum Layer::DispatchMouseWheel(const math::Vector3& point, const OnMouseWheel& message, bool& handled)
{
    return HitTestWalk<OnMouseWheel>::Dispatch(this, point, message, handled);
}

// ---------------------------------------------------------------------------------------------
// Coordinates

void Layer::ToLocal(const math::Vector3& in, math::Vector3& out) const
{
    math::Vector3 point = in - GetPosition();
    const float angle = GetRotation().z;
    if (std::fabs(angle) > kAngleTolerance)
    {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        point = {point.x * c + point.y * s, point.y * c - point.x * s, point.z};
    }
    const math::Vector3& scale = GetScale();
    // A scale of 0 collapses the layer; its point is left unscaled rather than made infinite.
    if (scale.x != 1.0f && scale.x != 0.0f)
        point.x /= scale.x;
    if (scale.y != 1.0f && scale.y != 0.0f)
        point.y /= scale.y;
    if (scale.z != 1.0f && scale.z != 0.0f)
        point.z /= scale.z;
    out = point;
}

void Layer::ScreenToLocal(const math::Vector3& in, math::Vector3& out) const
{
    math::Vector3 point = in;
    if (mParent != nullptr)
        mParent->ScreenToLocal(in, point);
    if (Is2D())
        ToLocal(point, point);
    out = point;
}

bool Layer::CompareDepth(const Layer* a, const Layer* b)
{
    const math::Vector3 origin;
    math::Vector3 pa;
    math::Vector3 pb;
    a->GetTransform().TransformPoint(origin, pa);
    b->GetTransform().TransformPoint(origin, pb);
    return pa.z < pb.z;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Layer::UpdateFromRoot(Update update)
{
    if (mParent != nullptr)
        mParent->UpdateFromRoot(update);
    (this->*update)();
}

void Layer::UpdateTree(Update update)
{
    (this->*update)();
    for (Layer* child : mChildren)
        child->UpdateTree(update);
}

void Layer::UpdatePath(Update update, bool withChildren)
{
    UpdateFromRoot(update);
    if (!withChildren)
        return;
    for (Layer* child : mChildren)
        child->UpdateTree(update);
}

bool Layer::IsSelfOrAncestor(const Layer* layer) const
{
    for (const Layer* walk = this; walk != nullptr; walk = walk->mParent)
    {
        if (walk == layer)
            return true;
    }
    return false;
}

bool Layer::Adopt(Layer* child)
{
    if (child == nullptr)
    {
        OB_LOG(L"A layer cannot take a null child\n");
        return false;
    }
    // An ancestor has children; a child without any can only be this layer itself. A scene
    // attaching its objects one by one thus never walks up its chains of parents.
    if (child == this || (!child->mChildren.empty() && IsSelfOrAncestor(child)))
    {
        OB_LOG(L"A layer cannot take itself or one of its ancestors as a child; the tree stays as it is\n");
        return false;
    }
    RemoveFromParent(child);
    if (IsTransformActive())
        child->mTransformPending = true;
    child->mParent = this;
    mChildrenChanged = true;
    return true;
}

} // namespace layer
