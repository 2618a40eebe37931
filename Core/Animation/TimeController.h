#pragma once

namespace animation
{

/// The time of an animation, in seconds, moved by its owner.
class TimeController
{
public:
    /// Time 0.
    TimeController() = default;
    /// Nothing to release.
    virtual ~TimeController() = default;

    /// Sets the time.
    virtual void SetTime(float time) { mTime = time; }
    /// The time.
    virtual float GetTime() const { return mTime; }
    /// Moves the time on by dt.
    virtual void Advance(float dt) { mTime += dt; }

private:
    float mTime = 0.0f;
};

} // namespace animation
