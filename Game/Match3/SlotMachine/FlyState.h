#pragma once

#include "Game/Match3/SlotMachine/AnimationState.h"

class SlotResultIcon;

/// A result icon flying in a straight line, in 1 s, from its start to the panel it pays into.
class FlyState : public AnimationState
{
public:
    /// Flies icon from (startX, startY) to (targetX, targetY).
    FlyState(SlotResultIcon* icon, int startX, int startY, int targetX, int targetY)
        : mIcon(icon), mStartX(startX), mStartY(startY), mTargetX(targetX), mTargetY(targetY)
    {
    }
    /// Moves the icon's holder; at the end the icon arrives (once).
    void Update(float dt) override;

private:
    SlotResultIcon* mIcon;
    float mT = 0.0f;
    int mStartX;
    int mStartY;
    int mTargetX;
    int mTargetY;
};
