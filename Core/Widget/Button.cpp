#include "Core/Widget/Button.h"

#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/ButtonMediator.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Button::Button()
{
    SetCaptureOnPress(true);
    SetInputThroughChildren(true);
}

Button::~Button()
{
    // The layer may outlive the button: its draw hooks must not reach the mediator.
    if (GetListener() == mMediator.Get())
        SetListener(nullptr, false);
    mMediator.Reset(nullptr, false);
}

// ---------------------------------------------------------------------------------------------
// Click

OBResultEnum Button::Click()
{
    if (mClick.Get() != nullptr)
    {
        if (OBResultEnum result = mClick->Invoke(this); result != OB_OK)
            return result;
    }
    return mButtonListener != nullptr ? mButtonListener->OnClick(this) : OB_OK;
}

const TypeId& Button::GetTypeId() const
{
    return ClassTypeId();
}

TypeId& Button::ClassTypeId()
{
    static TypeId sId(Widget::ClassTypeId());
    return sId;
}

} // namespace widget
