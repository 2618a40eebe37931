#pragma once

#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Shell/Dialogs/Level/NumberTextTrack.h"

#include <memory>

/// Counts a quest's number up in a text layer, as NumberTextTrack does, and tells how far the
/// count has come as a share of the star rating: the quest's share times the count over the
/// quest's progress, and exactly the share once the count has finished. A quest of no progress
/// (as the level start's, which rate nothing) keeps a share of 0.
class CountingTextTrack
{
public:
    /// An inactive track of layer (not owned) that rates nothing.
    explicit CountingTextTrack(layer::TextLayer* layer);
    /// An inactive track of layer (not owned) rating quest (its target, progress and share).
    CountingTextTrack(layer::TextLayer* layer, const LevelResult::Quest& quest);

    /// Sets the count tween (taken over; null: none).
    void SetCountAnimation(std::unique_ptr<Animation> tween) { mCount.SetAnimation(std::move(tween)); }
    /// Lets the track run from its next update.
    void Activate() { mCount.Activate(); }
    /// Advances the count by dt, writes it and rates it.
    void Update(float dt);
    /// True without a count tween or once it has finished.
    bool IsDone() const { return mCount.IsDone(); }

    /// The count's share of the star rating so far.
    float GetScaledValue() const { return mScaledValue; }
    /// The count's last value.
    float GetValue() const { return mCount.GetValue(); }
    /// The count tween, or null.
    const Animation* GetCountAnimation() const { return mCount.GetAnimation(); }

private:
    NumberTextTrack mCount;
    LevelResult::Quest mQuest;
    float mScaledValue = 0.0f;
};
