#include "Game/Shell/Dialogs/Level/Animation.h"

#include "Core/Animation/AnimData.h"
#include "Core/Animation/SceneObject.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Game/Match3/Common/LoadScene.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Animation::Animation(float from, float to, float duration, float delay)
    : mDelay(delay), mFrom(from), mTo(to), mDuration(duration)
{
}

Animation::Animation(const std::string& curve, float from, float to, float duration, float delay)
    : Animation(from, to, duration, delay)
{
    mCurveName = curve;
    // LoadScene logs a scene that cannot be had; the tween then runs evenly.
    if (LoadScene(kCurveScene, mCurveData) != OB_OK)
        return;
    mCurve = mCurveData.GetAs<animation::AnimData>()->FindObject(curve);
    if (mCurve == nullptr)
        OB_LOG(L"The scene '%s' has no curve '%s'; the tween runs evenly\n", std::wstring(kCurveScene),
               base::ToWide(curve, base::ENCODING_UTF8));
}

Animation::~Animation() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

float Animation::Evaluate(float dt)
{
    dt = std::max(dt, 0.0f);
    mDelayElapsed = std::min(mDelay, mDelayElapsed + dt);
    if (mDelayElapsed < mDelay)
        return mFrom;
    mElapsed = std::min(mDuration, mElapsed + dt);
    if (mElapsed >= mDuration)
    {
        // Also a tween of no duration: its end value, never a share of nothing.
        mFinished = true;
        return mTo;
    }
    return ValueAt(mElapsed / mDuration);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

float Animation::ValueAt(float t) const
{
    if (mCurve == nullptr)
        return mFrom + (mTo - mFrom) * t;
    const float e = mCurve->GetEnvelope(animation::SceneObject::CHANNEL_POSITION_X).Evaluate(t);
    return mFrom + (mTo - mFrom) * (1.0f - e);
}
