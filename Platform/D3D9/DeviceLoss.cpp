#include "Platform/D3D9/DeviceLoss.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction

DeviceLoss::DeviceLoss(bool fullScreen) : mFullScreen(fullScreen)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DeviceLoss::OnFocus(bool focused)
{
    mFocused = focused;
    Update();
}

void DeviceLoss::OnMinimised(bool minimised)
{
    mMinimised = minimised;
    Update();
}

void DeviceLoss::Force()
{
    mState = State::Lost;
    mForcedUnreported = true;
}

void DeviceLoss::OnWindowGone()
{
    mWindowGone = true;
    mState = State::Lost;
}

HRESULT DeviceLoss::Check()
{
    Update();
    switch (mState)
    {
    case State::Operational:
        return D3D_OK;
    case State::NotReset:
        return D3DERR_DEVICENOTRESET;
    case State::Lost:
        break;
    }
    if (mForcedUnreported)
    {
        mForcedUnreported = false;
        return D3DERR_DEVICELOST;
    }
    if (WindowCausesLoss())
        return D3DERR_DEVICELOST;
    mState = State::NotReset;
    return D3DERR_DEVICENOTRESET;
}

HRESULT DeviceLoss::CanReset()
{
    Update();
    if (mState == State::Lost && (mForcedUnreported || WindowCausesLoss()))
        return D3DERR_DEVICELOST;
    return D3D_OK;
}

void DeviceLoss::OnResetSucceeded(bool fullScreen)
{
    mFullScreen = fullScreen;
    mForcedUnreported = false;
    mState = State::Operational;
    Update();
}

void DeviceLoss::OnResetFailed()
{
    if (mState == State::Operational)
        mState = State::NotReset;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool DeviceLoss::WindowCausesLoss() const
{
    return mWindowGone || (mFullScreen && (!mFocused || mMinimised));
}

void DeviceLoss::Update()
{
    if (WindowCausesLoss())
        mState = State::Lost;
}

} // namespace d3d9
