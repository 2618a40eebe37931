#pragma once

#include "Game/Match3/SlotMachine/AnimationState.h"

class ShuffleAnimator;

/// A reel's animation: fading its window in (1 s), scrolling to its value, fading out.
class ShuffleState : public AnimationState
{
public:
    /// Fades reel in.
    explicit ShuffleState(ShuffleAnimator* reel) : mReel(reel) {}
    /// Fades in, scrolls until the reel stops, or fades out.
    void Update(float dt) override;
    /// Starts the fade-out.
    void StartFadeOut();

private:
    ShuffleAnimator* mReel;
    bool mFadingIn = true;
    bool mFadingOut = false;
    float mFade = 0.0f;
};
