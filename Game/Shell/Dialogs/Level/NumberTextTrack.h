#pragma once

#include "Game/Shell/Dialogs/Level/Animation.h"

#include <memory>

namespace layer
{
class TextLayer;
}

/// Counts a number up in a text layer: each update while the track is active and its tween has
/// not finished, the tween's value, cut to a whole number, becomes the text. The text is left
/// alone until the tween runs.
class NumberTextTrack
{
public:
    /// An inactive track of layer (not owned) without a tween.
    explicit NumberTextTrack(layer::TextLayer* layer);

    /// Sets the tween (taken over; null: none).
    void SetAnimation(std::unique_ptr<Animation> tween) { mAnimation = std::move(tween); }
    /// Lets the track run from its next update.
    void Activate() { mActive = true; }
    /// Advances the tween by dt and writes its value; true when it wrote.
    bool Update(float dt);
    /// True without a tween or once it has finished.
    bool IsDone() const { return mAnimation == nullptr || mAnimation->IsFinished(); }

    /// The tween's last value.
    float GetValue() const { return mValue; }
    /// The tween, or null.
    const Animation* GetAnimation() const { return mAnimation.get(); }

private:
    layer::TextLayer* mLayer;
    float mValue = 0.0f;
    bool mActive = false;
    std::unique_ptr<Animation> mAnimation;
};
