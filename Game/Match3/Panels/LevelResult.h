#pragma once

#include <vector>

/// What a finished level earned: its score, the progress of each quest and the stars (0..3)
/// that progress is worth.
class LevelResult
{
public:
    /// One quest's outcome.
    struct Quest
    {
        unsigned target = 0;   ///< what the quest asked for (positive)
        unsigned progress = 0; ///< what was reached, never above the target
        float share = 0.0f;    ///< the quest's part of the three stars
        int kind = 0;          ///< the quest kind, 0..16
    };

    /// The score and no quests (3 stars).
    explicit LevelResult(int score);

    /// Adds a quest (progress capped at target) and rates the level again.
    void AddQuest(int kind, unsigned target, unsigned progress);
    /// Rates the level: 3 stars with no quests or every quest complete, else the sum of the
    /// shares (3 × progress / (quests × target)) truncated.
    void ComputeStars();

    /// The level's score.
    int GetScore() const { return mScore; }
    /// The quests in the order they were added.
    const std::vector<Quest>& GetQuests() const { return mQuests; }
    /// The stars, 0..3.
    int GetStars() const { return mStars; }
    /// True when the level earned a star.
    bool IsWon() const { return mStars != 0; }

private:
    int mScore = 0;
    std::vector<Quest> mQuests;
    int mStars = 3;
};
