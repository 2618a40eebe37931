#include "Game/Match3/Panels/LevelResult.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Construction

LevelResult::LevelResult(int score) : mScore(score)
{
    ComputeStars();
}

// ---------------------------------------------------------------------------------------------
// Rating

void LevelResult::AddQuest(int kind, unsigned target, unsigned progress)
{
    mQuests.push_back({target, std::min(progress, target), 0.0f, kind});
    ComputeStars();
}

void LevelResult::ComputeStars()
{
    if (mQuests.empty())
    {
        mStars = 3;
        return;
    }
    const float count = static_cast<float>(mQuests.size());
    float sum = 0.0f;
    bool allDone = true;
    for (Quest& quest : mQuests)
    {
        // A target of 0 never reaches the level (the configuration refuses it); it counts as done.
        quest.share = quest.target > 0
                          ? 3.0f * static_cast<float>(quest.progress) / (count * static_cast<float>(quest.target))
                          : 3.0f / count;
        sum += quest.share;
        allDone = allDone && quest.progress >= quest.target;
    }
    mStars = allDone ? 3 : std::clamp(static_cast<int>(sum), 0, 2);
}
