#include "Core/Layer/HitTestListener.h"

#include "Core/Layer/HitTestParam.h"

namespace layer
{

// ---------------------------------------------------------------------------------------------
// Default operations

OBResultEnum HitTestListener::OnMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseUp(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnDoubleClick(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseMove(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseDrag(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseWheel(const math::Vector3& /*point*/, unsigned /*value*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseDownBubbled(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseUpBubbled(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnDoubleClickBubbled(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseMoveBubbled(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseDragBubbled(const math::Vector3& /*point*/)
{
    return OB_OK;
}

OBResultEnum HitTestListener::OnMouseWheelBubbled(const math::Vector3& /*point*/, unsigned /*value*/)
{
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Invokers

OBResultEnum HitTestListener::InvokeMouseDown(HitTestParam& param, int button)
{
    Take(param);
    const math::Vector3& point = param.localPoint;
    return Finish(param, param.bubbled ? OnMouseDownBubbled(point, button) : OnMouseDown(point, button));
}

OBResultEnum HitTestListener::InvokeMouseUp(HitTestParam& param, int button)
{
    Take(param);
    const math::Vector3& point = param.localPoint;
    return Finish(param, param.bubbled ? OnMouseUpBubbled(point, button) : OnMouseUp(point, button));
}

OBResultEnum HitTestListener::InvokeMouseMove(HitTestParam& param)
{
    Take(param);
    const math::Vector3& point = param.localPoint;
    return Finish(param, param.bubbled ? OnMouseMoveBubbled(point) : OnMouseMove(point));
}

OBResultEnum HitTestListener::InvokeMouseDrag(HitTestParam& param)
{
    Take(param);
    const math::Vector3& point = param.localPoint;
    return Finish(param, param.bubbled ? OnMouseDragBubbled(point) : OnMouseDrag(point));
}

OBResultEnum HitTestListener::InvokeMouseWheel(HitTestParam& param, unsigned value)
{
    Take(param);
    const math::Vector3& point = param.localPoint;
    return Finish(param, param.bubbled ? OnMouseWheelBubbled(point, value) : OnMouseWheel(point, value));
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void HitTestListener::Take(const HitTestParam& param)
{
    mHitLayer = param.hitLayer;
    mReceivingLayer = param.receivingLayer;
    mLocalPoint = param.localPoint;
    mResultCode = param.resultCode;
    mHandled = param.handled;
}

OBResultEnum HitTestListener::Finish(HitTestParam& param, OBResultEnum result) const
{
    if (result == OB_OK)
        param.resultCode = mResultCode;
    return result;
}

} // namespace layer
