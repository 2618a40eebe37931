#pragma once

/// The jitter of a selected chip: two sine waves, one per axis, whose frequencies wander
/// towards random targets, faded in while active and out after.
class ChipWobble
{
public:
    /// Amplitude, maximum frequency, frequency rate and fade time; both frequencies start at
    /// their targets, each math::RandomFloat (maximum / 2, maximum).
    ChipWobble(float amplitude, float maxFrequency, float frequencyRate, float fadeTime);

    /// Advances by dt seconds: the envelope towards 1 while active (0 otherwise) over the fade
    /// time, the frequencies towards their targets, the phases, and the outputs. Nothing while
    /// inactive and faded out.
    void Update(float dt);

    /// Switches the jitter on or off (it fades).
    void SetActive(bool active) { mActive = active; }
    /// True while switched on.
    bool IsActive() const { return mActive; }
    /// The offset across, in pixels.
    float GetX() const { return mOutputX; }
    /// The offset down, in pixels.
    float GetY() const { return mOutputY; }
    /// The fade envelope, 0..1.
    float GetEnvelope() const { return mEnvelope; }

private:
    /// Moves frequency towards target; a reached target is replaced by a new random one.
    void StepFrequency(float& frequency, float& target, float dt) const;

    float mAmplitude;
    float mMaxFrequency;
    float mFrequencyRate;
    float mFadeTime;
    float mOutputX = 0.0f;
    float mOutputY = 0.0f;
    float mPhaseX = 0.0f;
    float mPhaseY = 0.0f;
    float mFrequencyX = 0.0f;
    float mFrequencyY = 0.0f;
    float mTargetX = 0.0f;
    float mTargetY = 0.0f;
    bool mActive = false;
    float mEnvelope = 0.0f;
};
