#include "Core/Widget/WidgetListener.h"

#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/MouseCapture.h"
#include "Core/Widget/Widget.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Notifications (nothing by default)

OBResultEnum WidgetListener::OnUpdate(float /*dt*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnPreDraw(render::Graphics* /*graphics*/, layer::Layer* /*layer*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnPostDraw(render::Graphics* /*graphics*/, layer::Layer* /*layer*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnAttach()
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnDetach()
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnShow()
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnHide()
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnMouseOver(bool /*over*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnChildMouseOver(bool /*over*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnDisable(bool /*disabled*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnDisableMarked(bool /*disabled*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnKeyDown(int /*key*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnKeyUp(int /*key*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnChar(char16_t /*character*/)
{
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Captured mouse

OBResultEnum WidgetListener::OnCaptureMouseDown(MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                                int /*button*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnCaptureMouseUp(MouseCapture& capture, const math::Vector3& /*point*/, int /*button*/)
{
    FrameManager* manager = capture.GetWidget() != nullptr ? capture.GetWidget()->GetFrameManager() : nullptr;
    return manager != nullptr ? manager->ReleaseCapture(true) : OB_OK;
}

OBResultEnum WidgetListener::OnCaptureDoubleClick(MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                                  int /*button*/)
{
    return OB_OK;
}

OBResultEnum WidgetListener::OnCaptureMouseMove(MouseCapture& capture, const math::Vector3& point)
{
    Widget* widget = capture.GetWidget();
    if (widget == nullptr || !widget->HasInputThroughChildren())
        return OB_OK;
    bool handled = false;
    return widget->HitTestMouseMove(point.x, point.y, handled);
}

OBResultEnum WidgetListener::OnCaptureMouseDrag(MouseCapture& capture, const math::Vector3& point)
{
    Widget* widget = capture.GetWidget();
    if (widget == nullptr || !widget->HasInputThroughChildren())
        return OB_OK;
    widget->UpdateFrameBounds();
    bool handled = false;
    if (OBResultEnum result = widget->HitTestMouseDrag(point.x, point.y, handled); result != OB_OK)
        return result;
    if (handled || widget->GetFrame() == nullptr)
        return OB_OK;
    return widget->GetFrame()->SetHoverWidget(nullptr);
}

OBResultEnum WidgetListener::OnCaptureMouseWheel(MouseCapture& /*capture*/, const math::Vector3& /*point*/,
                                                 int /*value*/)
{
    return OB_OK;
}

} // namespace widget
