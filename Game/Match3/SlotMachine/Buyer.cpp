#include "Game/Match3/SlotMachine/Buyer.h"

#include "Game/Match3/SlotMachine/SlotBuyUnit.h"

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
    return mEnabled ? mUnit.ShowOffer() : OB_OK;
}
