#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"

// ---------------------------------------------------------------------------------------------
// Construction

CountingTextTrack::CountingTextTrack(layer::TextLayer* layer) : mCount(layer)
{
}

CountingTextTrack::CountingTextTrack(layer::TextLayer* layer, const LevelResult::Quest& quest)
    : mCount(layer), mQuest(quest)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void CountingTextTrack::Update(float dt)
{
    if (mCount.GetAnimation() != nullptr && mCount.IsDone())
    {
        mScaledValue = mQuest.share;
        return;
    }
    if (mCount.Update(dt) && mQuest.progress != 0)
        mScaledValue = mQuest.share * mCount.GetValue() / static_cast<float>(mQuest.progress);
}
