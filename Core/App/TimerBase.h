#pragma once

namespace app
{

/// The last frame time of a frame timer.
class TimerBase
{
public:
    /// Seconds between the last two ticks (0 before the first tick).
    float GetFrameTime() const { return mFrameTime; }

protected:
    float mFrameTime = 0.0f;
};

} // namespace app
