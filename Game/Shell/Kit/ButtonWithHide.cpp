#include "Game/Shell/Kit/ButtonWithHide.h"

#include "Core/Math/StepTowards.h"
#include "Game/Match3/Common/Easing.h"

// ---------------------------------------------------------------------------------------------
// Construction

ButtonWithHide::ButtonWithHide(float fadeTime, bool startHidden) : mFadeTime(fadeTime), mHidden(startHidden)
{
    if (!startHidden)
        return;
    mHideAmount = 1.0f;
    SetDisabled(true);
    SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ButtonWithHide::Hide()
{
    if (mHidden)
        return OB_OK;
    mHidden = true;
    return SetDisabled(true);
}

OBResultEnum ButtonWithHide::Show()
{
    if (!mHidden)
        return OB_OK;
    mHidden = false;
    SetVisible(true);
    return OB_OK;
}

OBResultEnum ButtonWithHide::OnUpdate(float dt)
{
    if (OBResultEnum result = BrannicButton::OnUpdate(dt); result != OB_OK)
        return result;
    // A fade time of 0 or less makes the fade instant.
    const float step = mFadeTime > 0.0f ? dt / mFadeTime : 1.0f;
    const bool arrived = math::StepTowards(mHideAmount, step, mHidden ? 1.0f : 0.0f);
    if (!arrived)
    {
        SetAlpha(EaseInOutSine(1.0f - mHideAmount));
        return OB_OK;
    }
    if (mHidden)
    {
        SetAlpha(0.0f);
        SetVisible(false);
        return OB_OK;
    }
    SetAlpha(1.0f);
    return SetDisabled(false);
}
