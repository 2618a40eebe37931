#include "Core/Widget/WidgetHitTestListener.h"

#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/MouseCapture.h"
#include "Core/Widget/Widget.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Layer events

OBResultEnum WidgetHitTestListener::OnMouseDown(const math::Vector3& point, int button)
{
    if (OBResultEnum result = ActivateOwnersFrame(); result != OB_OK)
        return result;
    if (IsOwnerDisabled())
        return OB_OK;
    if (mOwner->HasCaptureOnPress())
    {
        if (FrameManager* manager = mOwner->GetFrameManager(); manager != nullptr)
        {
            MouseCapture capture;
            FillCapture(point, capture);
            manager->SetCapture(capture);
        }
    }
    return OnWidgetMouseDown(point, button);
}

OBResultEnum WidgetHitTestListener::OnMouseUp(const math::Vector3& point, int button)
{
    return IsOwnerDisabled() ? OB_OK : OnWidgetMouseUp(point, button);
}

OBResultEnum WidgetHitTestListener::OnDoubleClick(const math::Vector3& point, int button)
{
    if (OBResultEnum result = ActivateOwnersFrame(); result != OB_OK)
        return result;
    return IsOwnerDisabled() ? OB_OK : OnWidgetDoubleClick(point, button);
}

OBResultEnum WidgetHitTestListener::OnMouseMove(const math::Vector3& point)
{
    if (OBResultEnum result = HoverOwner(); result != OB_OK)
        return result;
    return IsOwnerDisabled() ? OB_OK : OnWidgetMouseMove(point);
}

OBResultEnum WidgetHitTestListener::OnMouseDrag(const math::Vector3& point)
{
    if (OBResultEnum result = HoverOwner(); result != OB_OK)
        return result;
    return IsOwnerDisabled() ? OB_OK : OnWidgetMouseDrag(point);
}

OBResultEnum WidgetHitTestListener::OnMouseWheel(const math::Vector3& point, unsigned value)
{
    return IsOwnerDisabled() ? OB_OK : OnWidgetMouseWheel(point, value);
}

// ---------------------------------------------------------------------------------------------
// Widget events (nothing by default)

OBResultEnum WidgetHitTestListener::OnWidgetMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum WidgetHitTestListener::OnWidgetMouseUp(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum WidgetHitTestListener::OnWidgetDoubleClick(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum WidgetHitTestListener::OnWidgetMouseMove(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum WidgetHitTestListener::OnWidgetMouseDrag(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum WidgetHitTestListener::OnWidgetMouseWheel(const math::Vector3& /*point*/, unsigned /*value*/)
{
    return OB_OK;
}

void WidgetHitTestListener::FillCapture(const math::Vector3& point, MouseCapture& capture)
{
    capture.Set(mOwner, GetReceivingLayer(), point, true);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum WidgetHitTestListener::HoverOwner()
{
    Frame* frame = mOwner != nullptr ? mOwner->GetFrame() : nullptr;
    return frame != nullptr ? frame->SetHoverWidget(mOwner) : OB_OK;
}

bool WidgetHitTestListener::IsOwnerDisabled() const
{
    return mOwner == nullptr || mOwner->IsDisabled();
}

} // namespace widget
