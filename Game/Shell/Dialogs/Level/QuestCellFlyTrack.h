#pragma once

#include "Game/Shell/Dialogs/Level/Animation.h"

#include <deque>
#include <memory>

namespace layer
{
class Layer;
}

/// Moves one layer sideways and fades it, each through a queue of tweens played front first:
/// the x queue drives the layer's x, the alpha queue its alpha. A tween that has finished leaves
/// its queue at the next update, and the next one starts in that same update, so each tween's
/// delay counts from the end of the one before it. Nothing moves until the track is activated.
class QuestCellFlyTrack
{
public:
    /// The tweens of one queue, front first.
    using Queue = std::deque<std::unique_ptr<Animation>>;

    /// An inactive track of layer (not owned), both queues empty.
    explicit QuestCellFlyTrack(layer::Layer* layer);

    /// Appends tween to the x queue (null: nothing).
    void PushX(std::unique_ptr<Animation> tween);
    /// Appends tween to the alpha queue (null: nothing).
    void PushAlpha(std::unique_ptr<Animation> tween);
    /// Lets the track run from its next update.
    void Activate() { mActive = true; }
    /// Advances the front tween of each queue by dt and gives the layer its value.
    void Update(float dt);
    /// True when both queues are empty.
    bool IsDone() const { return mX.empty() && mAlpha.empty(); }

    /// The x queue.
    const Queue& GetXQueue() const { return mX; }
    /// The alpha queue.
    const Queue& GetAlphaQueue() const { return mAlpha; }

private:
    /// Drops the finished front tween of queue, then advances the new front by dt; false when the
    /// queue is empty, else value gets the front's value.
    static bool Step(Queue& queue, float dt, float& value);

    layer::Layer* mLayer;
    Queue mX;
    Queue mAlpha;
    bool mActive = false;
};
