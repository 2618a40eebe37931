#pragma once

#include "Core/Math/Vector3.h"

/// The sway of a chip towards the bonus cells whose previews include it: an offset swinging
/// along the mean direction to them (on a small circle when the directions cancel out), faded
/// in while active and out after. The offset follows its target at a limited speed.
class ChipSway
{
public:
    /// Amplitude (pixels), frequency (radians a second) and fade time (seconds).
    ChipSway(float amplitude, float frequency, float fadeTime)
        : mAmplitude(amplitude), mFrequency(frequency), mFadeTime(fadeTime)
    {
    }

    /// Advances by dt seconds: envelope, phase and target while active or fading; the offset
    /// then moves towards the target by at most 50 × dt per axis.
    void Update(float dt);

    /// Switches the sway on or off (it fades).
    void SetActive(bool active) { mActive = active; }
    /// True while switched on.
    bool IsActive() const { return mActive; }
    /// Sets the direction of the swing (zero: a small circle).
    void SetDirection(const math::Vector3& direction) { mDirection = direction; }
    /// Sets the phase (radians).
    void SetPhase(float phase) { mPhase = phase; }
    /// The offset of the chip's picture.
    const math::Vector3& GetOffset() const { return mOffset; }
    /// The direction of the swing.
    const math::Vector3& GetDirection() const { return mDirection; }
    /// The phase (radians).
    float GetPhase() const { return mPhase; }
    /// The fade envelope, 0..1.
    float GetEnvelope() const { return mEnvelope; }

private:
    float mAmplitude;
    float mFrequency;
    float mFadeTime;
    math::Vector3 mOffset;
    math::Vector3 mTarget;
    float mPhase = 0.0f;
    math::Vector3 mDirection;
    bool mActive = false;
    float mEnvelope = 0.0f;
};
