#pragma once

#include "Platform/D3D9/Types.h"

namespace d3d9
{

/// When a device is lost, as Windows decides it: a full-screen device is lost while its window
/// has lost the focus or is minimised, and then waits for Reset ("not reset") once the window is
/// back. A windowed device is lost only when forced (the test hook), and every device is lost for
/// good once its window is destroyed. Knows nothing of OpenGL.
class DeviceLoss
{
public:
    /// A working device; fullScreen as created. The window is taken to have the focus.
    explicit DeviceLoss(bool fullScreen);

    /// The window gained (true) or lost (false) the input focus.
    void OnFocus(bool focused);

    /// The window was minimised (true) or restored (false).
    void OnMinimised(bool minimised);

    /// Loses the device now, whatever the window does; the first check afterwards reports the loss.
    void Force();

    /// The window was destroyed: the device is lost for good.
    void OnWindowGone();

    /// What TestCooperativeLevel answers: D3D_OK, D3DERR_DEVICELOST while the cause lasts, then
    /// D3DERR_DEVICENOTRESET until a reset succeeds.
    HRESULT Check();

    /// Whether Reset may run now: D3D_OK, or D3DERR_DEVICELOST while the cause lasts.
    HRESULT CanReset();

    /// A reset succeeded with the given mode: the device works again.
    void OnResetSucceeded(bool fullScreen);

    /// A reset failed: the device waits for another.
    void OnResetFailed();

    /// Whether drawing and presenting reach the screen.
    bool IsOperational() const { return mState == State::Operational; }

private:
    enum class State
    {
        Operational,
        Lost,
        NotReset,
    };

    /// Whether the window state alone loses a full-screen device.
    bool WindowCausesLoss() const;
    /// Moves to lost when the window's state demands it.
    void Update();

    bool mFullScreen;
    bool mFocused = true;
    bool mMinimised = false;
    bool mForcedUnreported = false;
    bool mWindowGone = false;
    State mState = State::Operational;
};

} // namespace d3d9
