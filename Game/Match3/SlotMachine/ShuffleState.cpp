#include "Game/Match3/SlotMachine/ShuffleState.h"

#include "Game/Match3/SlotMachine/ShuffleAnimator.h"

#include <algorithm>

void ShuffleState::StartFadeOut()
{
    mFadingIn = false;
    mFadingOut = true;
    mFade = 0.0f;
}

void ShuffleState::Update(float dt)
{
    if (mFadingIn || mFadingOut)
    {
        mFade = std::min(mFade + dt, 1.0f);
        mReel->Scroll();
        mReel->SetWindowAlpha(mFadingIn ? mFade : 1.0f - mFade);
        if (mFadingIn && mFade >= 1.0f)
            mFadingIn = false;
        return;
    }
    mReel->Advance(dt);
}
