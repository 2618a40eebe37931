#include "Game/Match3/SlotMachine/FlyState.h"

#include "Game/Match3/SlotMachine/SlotResultIcon.h"

#include <algorithm>

void FlyState::Update(float dt)
{
    if (mT >= 1.0f)
        return;
    mT = std::min(mT + dt, 1.0f);
    const float x = static_cast<float>(mStartX) + (static_cast<float>(mTargetX - mStartX)) * mT;
    const float y = static_cast<float>(mStartY) + (static_cast<float>(mTargetY - mStartY)) * mT;
    mIcon->MoveHolder(x, y);
    if (mT >= 1.0f)
        mIcon->Arrive();
}
