#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"

#include "Core/Layer/Layer.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction

QuestCellFlyTrack::QuestCellFlyTrack(layer::Layer* layer) : mLayer(layer)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void QuestCellFlyTrack::PushX(std::unique_ptr<Animation> tween)
{
    if (tween != nullptr)
        mX.push_back(std::move(tween));
}

void QuestCellFlyTrack::PushAlpha(std::unique_ptr<Animation> tween)
{
    if (tween != nullptr)
        mAlpha.push_back(std::move(tween));
}

void QuestCellFlyTrack::Update(float dt)
{
    if (!mActive)
        return;
    float value = 0.0f;
    if (Step(mX, dt, value) && mLayer != nullptr && value != mLayer->GetPosition().x)
        mLayer->SetX(value);
    if (Step(mAlpha, dt, value) && mLayer != nullptr)
        mLayer->SetAlpha(value);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool QuestCellFlyTrack::Step(Queue& queue, float dt, float& value)
{
    if (!queue.empty() && queue.front()->IsFinished())
        queue.pop_front();
    if (queue.empty())
        return false;
    value = queue.front()->Evaluate(dt);
    return true;
}
