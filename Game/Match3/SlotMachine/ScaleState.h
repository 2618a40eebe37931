#pragma once

#include "Game/Match3/SlotMachine/AnimationState.h"

class SlotResultIcon;

/// A result icon growing from 1.0 to 1.4 in 0.5 s before it flies.
class ScaleState : public AnimationState
{
public:
    /// Grows icon.
    explicit ScaleState(SlotResultIcon* icon) : mIcon(icon) {}
    /// Scales the icon's holder; at 0.5 s the icon starts its flight.
    void Update(float dt) override;

private:
    SlotResultIcon* mIcon;
    float mElapsed = 0.0f;
};
