#include "Game/Match3/Chips/ChipSway.h"

#include "Core/Math/StepTowards.h"

#include <cmath>

void ChipSway::Update(float dt)
{
    if (mEnvelope != 0.0f || mActive)
    {
        math::StepTowards(mEnvelope, dt / mFadeTime, mActive ? 1.0f : 0.0f);
        mPhase += dt * mFrequency;
        const float swing = mAmplitude * mEnvelope;
        if (mDirection != math::Vector3())
            mTarget = mDirection * (std::sin(mPhase) * swing);
        else
            mTarget = math::Vector3(std::sin(mPhase), std::cos(mPhase), 0.0f) * swing;
    }
    math::StepTowards(mOffset.x, 50.0f * dt, mTarget.x);
    math::StepTowards(mOffset.y, 50.0f * dt, mTarget.y);
}
