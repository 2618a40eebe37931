#include "Game/Match3/Chips/ChipWobble.h"

#include "Core/Math/Random.h"
#include "Core/Math/StepTowards.h"

#include <cmath>

// ---------------------------------------------------------------------------------------------
// Construction

ChipWobble::ChipWobble(float amplitude, float maxFrequency, float frequencyRate, float fadeTime)
    : mAmplitude(amplitude), mMaxFrequency(maxFrequency), mFrequencyRate(frequencyRate), mFadeTime(fadeTime)
{
    mTargetX = math::RandomFloat(maxFrequency / 2.0f, maxFrequency);
    mFrequencyX = mTargetX;
    mTargetY = math::RandomFloat(maxFrequency / 2.0f, maxFrequency);
    mFrequencyY = mTargetY;
}

// ---------------------------------------------------------------------------------------------
// Update

void ChipWobble::Update(float dt)
{
    if (mEnvelope == 0.0f && !mActive)
        return;
    math::StepTowards(mEnvelope, dt / mFadeTime, mActive ? 1.0f : 0.0f);
    StepFrequency(mFrequencyX, mTargetX, dt);
    StepFrequency(mFrequencyY, mTargetY, dt);
    mPhaseX += dt * mFrequencyX;
    mPhaseY += dt * mFrequencyY;
    mOutputX = std::sin(mPhaseX) * mAmplitude * mEnvelope;
    mOutputY = std::sin(mPhaseY) * mAmplitude * mEnvelope;
}

void ChipWobble::StepFrequency(float& frequency, float& target, float dt) const
{
    if (math::StepTowards(frequency, dt * mFrequencyRate, target))
        target = math::RandomFloat(mMaxFrequency / 2.0f, mMaxFrequency);
}
