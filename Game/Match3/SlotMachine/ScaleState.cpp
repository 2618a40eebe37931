#include "Game/Match3/SlotMachine/ScaleState.h"

#include "Game/Match3/SlotMachine/SlotResultIcon.h"

#include <algorithm>

namespace
{
constexpr float kGrowTime = 0.5f;
constexpr float kGrowth = 0.8f; ///< scale gained a second
} // namespace

void ScaleState::Update(float dt)
{
    mElapsed = std::min(mElapsed + dt, kGrowTime);
    mIcon->SetHolderScale(1.0f + kGrowth * mElapsed);
    if (mElapsed >= kGrowTime)
        mIcon->StartFlight();
}
