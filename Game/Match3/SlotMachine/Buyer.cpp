#include "Game/Match3/SlotMachine/Buyer.h"

OBResultEnum Buyer::OnMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    mPressed = true;
    return OB_OK;
}

OBResultEnum Buyer::OnMouseUp(const math::Vector3& /*point*/, int /*button*/)
{
    if (!mPressed)
        return OB_OK;
    mPressed = false;
    if (mEnabled && mOnClick)
        mOnClick();
    return OB_OK;
}
