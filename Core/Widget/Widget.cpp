#include "Core/Widget/Widget.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/OnMouseDrag.h"
#include "Core/Layer/OnMouseMove.h"
#include "Core/Layer/OnMouseUp.h"
#include "Core/Layer/OnMouseWheel.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/WidgetListener.h"

namespace widget
{

namespace
{

using DrawDelegate = base::MemberDelegate2<WidgetListener, render::Graphics*, layer::Layer*, OBResultEnum>;

/// Runs step on each child of widget in order; the first error ends the walk and is returned.
/// By index: a step may add or remove children.
template <typename Step>
OBResultEnum ForEachChild(const WidgetContainer& widget, Step step)
{
    for (std::size_t i = 0; i < widget.GetChildren().size(); ++i)
    {
        if (OBResultEnum result = step(widget.GetChildren()[i]); result != OB_OK)
            return result;
    }
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Widget::Widget() = default;

Widget::~Widget()
{
    // No listener is called from here: the listener is often a part of the object being
    // destroyed. A frame has cleared its own frame link already (Frame::~Frame).
    if (mFrame != nullptr)
        mFrame->ForgetWidget(this);
    if (mParent != nullptr)
    {
        mParent->RemoveChildEntry(this);
        mParent = nullptr;
    }
    for (Widget* child : GetChildren())
        child->ForgetParent();
    ReplaceLayer(nullptr, false);
}

// ---------------------------------------------------------------------------------------------
// Listener and layer

void Widget::SetListener(WidgetListener* listener, bool drawHooks)
{
    mListener = listener;
    if (mLayer.Get() == nullptr)
        return;
    if (!drawHooks || listener == nullptr)
    {
        mLayer->SetPreDrawHook(layer::DrawHook());
        mLayer->SetPostDrawHook(layer::DrawHook());
        return;
    }
    mLayer->SetPreDrawHook(layer::DrawHook(new DrawDelegate(listener, &WidgetListener::OnPreDraw)));
    mLayer->SetPostDrawHook(layer::DrawHook(new DrawDelegate(listener, &WidgetListener::OnPostDraw)));
}

void Widget::SetLayer(layer::Layer* layer, bool owned, bool drawHooks)
{
    ReplaceLayer(layer, owned);
    SetListener(mListener, drawHooks);
}

void Widget::CreateLayer()
{
    SetLayer(new layer::Layer(), true, true);
}

// ---------------------------------------------------------------------------------------------
// Update, frame and show

OBResultEnum Widget::Update(float dt)
{
    if (mListener != nullptr)
    {
        if (OBResultEnum result = mListener->OnUpdate(dt); result != OB_OK)
            return result;
    }
    return ForEachChild(*this, [dt](Widget* child) { return child->Update(dt); });
}

OBResultEnum Widget::SetFrame(Frame* frame)
{
    if (frame != nullptr)
    {
        mFrame = frame;
        if (mListener != nullptr)
        {
            if (OBResultEnum result = mListener->OnAttach(); result != OB_OK)
                return result;
        }
    }
    else
    {
        if (mListener != nullptr)
        {
            if (OBResultEnum result = mListener->OnDetach(); result != OB_OK)
                return result;
        }
        mFrame = nullptr;
    }
    return ForEachChild(*this, [frame](Widget* child) { return child->SetFrame(frame); });
}

OBResultEnum Widget::NotifyShow(FrameManager* manager)
{
    if (mListener != nullptr)
    {
        OBResultEnum result = manager != nullptr ? mListener->OnShow() : mListener->OnHide();
        if (result != OB_OK)
            return result;
    }
    return ForEachChild(*this, [manager](Widget* child) { return child->NotifyShow(manager); });
}

// ---------------------------------------------------------------------------------------------
// Disabled state, hover and capture

OBResultEnum Widget::SetDisabled(bool disabled)
{
    mDisabled = disabled;
    return PropagateDisabled();
}

OBResultEnum Widget::PropagateDisabled()
{
    const bool disabled = IsDisabled();
    return ForEachChild(*this, [this, disabled](Widget* child) { return SetInheritedDisabled(child, disabled); });
}

OBResultEnum Widget::SetInheritedDisabled(Widget* child, bool disabled)
{
    if (child->mInheritedDisabled == disabled)
        return OB_OK;
    child->mInheritedDisabled = disabled;
    if (OBResultEnum result = child->NotifyDisabled(disabled); result != OB_OK)
        return result;
    return child->PropagateDisabled();
}

OBResultEnum Widget::SetHovered(bool on, bool viaChild)
{
    (viaChild ? mChildHovered : mHovered) = on;
    if (mListener == nullptr)
        return OB_OK;
    return viaChild ? mListener->OnChildMouseOver(on) : mListener->OnMouseOver(on);
}

// ---------------------------------------------------------------------------------------------
// Children

OBResultEnum Widget::AttachChild(Widget* child, layer::Layer* parentLayer)
{
    if (child == nullptr || IsWithin(child))
    {
        OB_LOG(L"Widget::AttachChild: the child is missing, or is this widget or one of its ancestors\n");
        return OB_FAIL;
    }
    if (child->mParent != nullptr)
    {
        if (OBResultEnum result = child->mParent->RemoveChild(child); result != OB_OK)
            return result;
    }
    AddChild(child);
    child->mParent = this;
    if (mFrame != nullptr)
    {
        if (OBResultEnum result = child->SetFrame(mFrame); result != OB_OK)
            return result;
        if (FrameManager* manager = mFrame->GetFrameManager(); manager != nullptr)
        {
            if (OBResultEnum result = child->NotifyShow(manager); result != OB_OK)
                return result;
        }
    }
    layer::Layer* under = parentLayer != nullptr ? parentLayer : mLayer.Get();
    if (child->mLayer.Get() != nullptr && under != nullptr)
        under->AddChild(child->mLayer.Get());
    if (IsDisabled())
        return SetInheritedDisabled(child, true);
    return OB_OK;
}

OBResultEnum Widget::RemoveChild(Widget* child)
{
    if (child == nullptr || child->mParent != this || !HasChild(child))
    {
        OB_LOG(L"Widget::RemoveChild: the widget is not a child of this widget; nothing changes\n");
        return OB_FAIL;
    }
    if (IsDisabled())
    {
        if (OBResultEnum result = SetInheritedDisabled(child, false); result != OB_OK)
            return result;
    }
    if (mFrame != nullptr)
    {
        if (OBResultEnum result = DetachFromFrame(child); result != OB_OK)
            return result;
    }
    RemoveChildEntry(child);
    child->mParent = nullptr;
    layer::Layer::RemoveFromParent(child->mLayer.Get());
    return OB_OK;
}

const TypeId& Widget::GetTypeId() const
{
    return ClassTypeId();
}

TypeId& Widget::ClassTypeId()
{
    static TypeId sRoot;
    return sRoot;
}

// ---------------------------------------------------------------------------------------------
// Hit-testing

OBResultEnum Widget::HitTestMouseDown(float x, float y, int button, bool& handled)
{
    handled = false;
    layer::OnMouseDown message;
    message.button = button;
    return mLayer.Get() != nullptr ? mLayer->DispatchMouseDown(math::Vector3(x, y, 0.0f), message, handled) : OB_OK;
}

OBResultEnum Widget::HitTestMouseUp(float x, float y, int button, bool& handled)
{
    handled = false;
    layer::OnMouseUp message;
    message.button = button;
    return mLayer.Get() != nullptr ? mLayer->DispatchMouseUp(math::Vector3(x, y, 0.0f), message, handled) : OB_OK;
}

OBResultEnum Widget::HitTestMouseMove(float x, float y, bool& handled)
{
    handled = false;
    return mLayer.Get() != nullptr ? mLayer->DispatchMouseMove(math::Vector3(x, y, 0.0f), layer::OnMouseMove(), handled)
                                   : OB_OK;
}

OBResultEnum Widget::HitTestMouseDrag(float x, float y, bool& handled)
{
    handled = false;
    return mLayer.Get() != nullptr ? mLayer->DispatchMouseDrag(math::Vector3(x, y, 0.0f), layer::OnMouseDrag(), handled)
                                   : OB_OK;
}

OBResultEnum Widget::HitTestMouseWheel(float x, float y, int value, bool& handled)
{
    handled = false;
    layer::OnMouseWheel message;
    message.value = static_cast<unsigned short>(value); // the walk carries 16 bits
    return mLayer.Get() != nullptr ? mLayer->DispatchMouseWheel(math::Vector3(x, y, 0.0f), message, handled) : OB_OK;
}

void Widget::UpdateFrameBounds()
{
    layer::Layer* frameLayer = mFrame != nullptr ? mFrame->GetLayer() : nullptr;
    if (frameLayer != nullptr)
        frameLayer->UpdateBounds();
}

OBResultEnum Widget::ActivateFrame()
{
    FrameManager* manager = GetFrameManager();
    return manager != nullptr ? manager->SetActiveFrame(mFrame) : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Queries

FrameManager* Widget::GetFrameManager() const
{
    return mFrame != nullptr ? mFrame->GetFrameManager() : nullptr;
}

bool Widget::IsWithin(const Widget* ancestor) const
{
    for (const Widget* widget = this; widget != nullptr; widget = widget->mParent)
    {
        if (widget == ancestor)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Widget::ForgetFrame(const Frame* frame)
{
    if (mFrame == frame)
        mFrame = nullptr;
    for (Widget* child : GetChildren())
        child->ForgetFrame(frame);
}

OBResultEnum Widget::NotifyDisabled(bool disabled)
{
    if (mListener == nullptr)
        return OB_OK;
    return mMarked ? mListener->OnDisableMarked(disabled) : mListener->OnDisable(disabled);
}

OBResultEnum Widget::DetachFromFrame(Widget* child)
{
    // The pointer can no longer be over the child's subtree, nor can it keep the capture.
    if (OBResultEnum result = mFrame->ReleaseWidget(child); result != OB_OK)
        return result;
    if (mFrame->GetFrameManager() != nullptr)
    {
        if (child->mListener != nullptr)
        {
            if (OBResultEnum result = child->mListener->OnHide(); result != OB_OK)
                return result;
        }
        const OBResultEnum result =
            ForEachChild(*child, [](Widget* grandchild) { return grandchild->NotifyShow(nullptr); });
        if (result != OB_OK)
            return result;
    }
    if (child->mListener != nullptr && child->mListener->OnDetach() != OB_OK)
        return OB_OK; // the child keeps its frame; the removal goes on
    child->mFrame = nullptr;
    // An error ends this walk, not the removal.
    ForEachChild(*child, [](Widget* grandchild) { return grandchild->SetFrame(nullptr); });
    return OB_OK;
}

void Widget::ReplaceLayer(layer::Layer* layer, bool owned)
{
    if (mLayer.IsOwned() && mLayer.Get() != layer)
        layer::Layer::RemoveFromParent(mLayer.Get());
    mLayer.Reset(layer, owned);
}

} // namespace widget
