#include "Core/Widget/ButtonMediator.h"

#include "Core/Widget/Button.h"
#include "Core/Widget/MouseCapture.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction

ButtonMediator::ButtonMediator() = default;

OBResultEnum ButtonMediator::Attach(Button* button, bool owned)
{
    mButton = button;
    SetOwner(button);
    if (button == nullptr)
        return OB_OK;
    button->SetListener(this, true);
    button->mMediator.Reset(this, owned);
    return OB_OK;
}

OBResultEnum ButtonMediator::OnStateChanged(int /*state*/)
{
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Pointer and disabled state

OBResultEnum ButtonMediator::OnMouseOver(bool over)
{
    if (mButton == nullptr)
        return OB_OK;
    int state = Button::STATE_NORMAL;
    if (over && !mButton->IsDisabled())
        state = mButton->IsCaptured() ? Button::STATE_PRESSED : Button::STATE_HOVER;
    return SetState(state);
}

OBResultEnum ButtonMediator::OnDisable(bool disabled)
{
    if (mButton == nullptr)
        return OB_OK;
    if (disabled)
        return SetState(Button::STATE_NORMAL);
    return SetState(mButton->IsHovered() ? Button::STATE_HOVER : Button::STATE_NORMAL);
}

OBResultEnum ButtonMediator::OnCaptureMouseUp(MouseCapture& capture, const math::Vector3& point, int button)
{
    if (OBResultEnum result = WidgetListener::OnCaptureMouseUp(capture, point, button); result != OB_OK)
        return result;
    if (mButton == nullptr)
        return OB_OK;
    if (!mButton->IsHovered())
        return SetState(Button::STATE_NORMAL);
    if (OBResultEnum result = SetState(Button::STATE_HOVER); result != OB_OK)
        return result;
    return mButton->Click();
}

OBResultEnum ButtonMediator::OnWidgetMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    return SetState(Button::STATE_PRESSED);
}

void ButtonMediator::FillCapture(const math::Vector3& point, MouseCapture& capture)
{
    capture.Set(mButton, mButton != nullptr ? mButton->GetLayer() : nullptr, point, true);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ButtonMediator::SetState(int state)
{
    if (mButton == nullptr || state == mButton->mState)
        return OB_OK;
    if (OBResultEnum result = OnStateChanged(state); result != OB_OK)
        return result;
    mButton->mState = state;
    return OB_OK;
}

} // namespace widget
