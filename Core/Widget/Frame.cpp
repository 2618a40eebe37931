#include "Core/Widget/Frame.h"

#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/WidgetListener.h"

#include <vector>

namespace widget
{

namespace
{

/// The ancestors of widget, parent first (none for a null widget). A vector: the depth of a
/// widget tree has no fixed limit.
std::vector<Widget*> Ancestors(const Widget* widget)
{
    std::vector<Widget*> chain;
    for (Widget* up = widget != nullptr ? widget->GetParent() : nullptr; up != nullptr; up = up->GetParent())
        chain.push_back(up);
    return chain;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Frame::Frame() : mHitLayer(new layer::RectHitLayer()), mFocusWidget(this)
{
    SetLayer(mHitLayer, true, true);
    SetFrame(this);
}

Frame::~Frame()
{
    if (mFrameManager != nullptr)
        mFrameManager->DropFrame(this);
    if (mQueuedIn != nullptr)
        mQueuedIn->DropRequests(this);
    ForgetFrame(this);
}

// ---------------------------------------------------------------------------------------------
// Hit rectangle and activation

void Frame::GetHitRect(float& x, float& y, float& width, float& height) const
{
    x = mHitLayer->GetRectX();
    y = mHitLayer->GetRectY();
    width = mHitLayer->GetRectWidth();
    height = mHitLayer->GetRectHeight();
}

void Frame::SetHitRect(float x, float y, float width, float height)
{
    mHitLayer->SetRect(x, y, width, height);
    mHitLayer->InvalidateContent();
}

OBResultEnum Frame::SetActive(bool active)
{
    if (active == mActive)
        return OB_OK;
    mActive = active;
    return active ? OnActivate() : OnDeactivate();
}

OBResultEnum Frame::OnActivate()
{
    return OB_OK;
}

OBResultEnum Frame::OnDeactivate()
{
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Hover

OBResultEnum Frame::SetHoverWidget(Widget* widget)
{
    Widget* old = mHoverWidget;
    if (widget == old)
        return OB_OK;
    std::vector<Widget*> newChain = Ancestors(widget);
    std::vector<Widget*> oldChain = Ancestors(old);
    // The ancestors both chains share at their top end see no change.
    while (!newChain.empty() && !oldChain.empty() && newChain.back() == oldChain.back())
    {
        newChain.pop_back();
        oldChain.pop_back();
    }
    if (old != nullptr)
    {
        if (OBResultEnum result = old->SetHovered(false, false); result != OB_OK)
            return result;
        for (Widget* ancestor : oldChain)
        {
            if (OBResultEnum result = ancestor->SetHovered(false, true); result != OB_OK)
                return result;
        }
    }
    mHoverWidget = widget;
    if (mFrameManager != nullptr)
    {
        if (OBResultEnum result = mFrameManager->SetHoverFrame(this); result != OB_OK)
            return result;
    }
    if (widget == nullptr)
        return OB_OK;
    if (OBResultEnum result = widget->SetHovered(true, false); result != OB_OK)
        return result;
    for (Widget* ancestor : newChain)
    {
        if (OBResultEnum result = ancestor->SetHovered(true, true); result != OB_OK)
            return result;
    }
    return OB_OK;
}

OBResultEnum Frame::ReleaseWidget(Widget* widget)
{
    if (mFrameManager != nullptr)
        mFrameManager->ReleaseCaptureWithin(widget);
    if (mHoverWidget != nullptr && mHoverWidget->IsWithin(widget))
        return SetHoverWidget(nullptr);
    return OB_OK;
}

void Frame::ForgetWidget(Widget* widget)
{
    if (mFrameManager != nullptr)
        mFrameManager->ReleaseCaptureWithin(widget);
    if (mHoverWidget != nullptr && mHoverWidget->IsWithin(widget))
        mHoverWidget = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Keyboard and drawing

OBResultEnum Frame::OnKeyDown(int key)
{
    WidgetListener* listener = FocusListener();
    return listener != nullptr ? listener->OnKeyDown(key) : OB_OK;
}

OBResultEnum Frame::OnKeyUp(int key)
{
    WidgetListener* listener = FocusListener();
    return listener != nullptr ? listener->OnKeyUp(key) : OB_OK;
}

OBResultEnum Frame::OnChar(char16_t character)
{
    WidgetListener* listener = FocusListener();
    return listener != nullptr ? listener->OnChar(character) : OB_OK;
}

OBResultEnum Frame::DrawLayer(render::Graphics* graphics)
{
    return GetLayer() != nullptr ? GetLayer()->Draw(graphics) : OB_OK;
}

WidgetListener* Frame::FocusListener() const
{
    return mFocusWidget != nullptr ? mFocusWidget->GetListener() : nullptr;
}

const TypeId& Frame::GetTypeId() const
{
    return ClassTypeId();
}

TypeId& Frame::ClassTypeId()
{
    static TypeId sId(Widget::ClassTypeId());
    return sId;
}

} // namespace widget
