#include "Core/Widget/TrapHitTestListener.h"

#include "Core/Widget/Frame.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Layer events

OBResultEnum TrapHitTestListener::OnMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    return ActivateOwnersFrame();
}

OBResultEnum TrapHitTestListener::OnDoubleClick(const math::Vector3& /*point*/, int /*button*/)
{
    return ActivateOwnersFrame();
}

OBResultEnum TrapHitTestListener::OnMouseMove(const math::Vector3& /*point*/)
{
    return ClearHover();
}

OBResultEnum TrapHitTestListener::OnMouseDrag(const math::Vector3& /*point*/)
{
    return ClearHover();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum TrapHitTestListener::ClearHover()
{
    Frame* frame = mOwner != nullptr ? mOwner->GetFrame() : nullptr;
    return frame != nullptr ? frame->SetHoverWidget(nullptr) : OB_OK;
}

} // namespace widget
