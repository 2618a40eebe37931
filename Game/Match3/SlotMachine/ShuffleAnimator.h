#pragma once

#include "Game/Match3/SlotMachine/AnimationState.h"

#include <functional>
#include <memory>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
} // namespace layer

/// One reel of the slot machine: a window over a strip of 33 icons (icon k shows result kind
/// k & 3) that scrolls, after fading in, for value × 2 / 33 seconds until icon value sits in the
/// middle of the window, then reports that it stopped.
class ShuffleAnimator
{
public:
    /// Icons on the strip.
    static constexpr int kStripIcons = 33;
    /// The picture of result kind (0..3; other values taken & 3) in the interface layout.
    static const wchar_t* KindIcon(int kind);
    /// Told once a spin when the reel has stopped.
    using StopHandler = std::function<void(ShuffleAnimator*)>;

    /// Builds the hidden window ("slot/slot_back/slot_back") at (0, 0) in parent and its strip
    /// from layout; onStopped is told when the reel stops.
    ShuffleAnimator(layer::Layer* parent, file::ImageContainer* layout, StopHandler onStopped);
    /// Deletes the window and the strip.
    ~ShuffleAnimator();
    ShuffleAnimator(const ShuffleAnimator&) = delete;
    ShuffleAnimator& operator=(const ShuffleAnimator&) = delete;

    /// Sets the value to stop at (8..31) and lays the strip out at its start; the window hides.
    void Layout(unsigned value);
    /// Shows the window and starts a new spin (fading in).
    void StartSpin();
    /// Lets the reel fade out.
    void StartFadeOut();
    /// Ends the spin: the window hides and the state goes.
    void EndSpin();
    /// Advances the state.
    void Update(float dt);

    /// Scrolls on by dt seconds (at most to the stop), reporting the stop once.
    void Advance(float dt);
    /// Places the strip for the scroll time.
    void Scroll();
    /// Sets the window's alpha.
    void SetWindowAlpha(float alpha);

    /// Seconds the scroll lasts: value × 2 / 33.
    float GetScrollDuration() const;
    /// The kind (0..3) shown once stopped.
    int GetKind() const { return static_cast<int>(mValue & 3u); }
    /// The kind (0..3) of the visible icon nearest the window's middle; -1 when none shows.
    int GetShownKind() const;
    /// True from the start of a spin until its end.
    bool IsSpinning() const { return mSpinning; }
    /// True once the reel stopped in this spin.
    bool IsStopped() const { return mStopped; }
    /// The window layer.
    const layer::ImageLayer* GetWindow() const { return mWindow; }

private:
    /// One icon of the strip.
    struct StripIcon
    {
        layer::ImageLayer* layer = nullptr;
        int width = 0;
        int height = 0;
    };

    layer::Layer* mParent;
    layer::ImageLayer* mWindow = nullptr;
    int mWindowWidth = 0;
    int mWindowHeight = 0;
    std::unique_ptr<AnimationState> mState;
    bool mSpinning = false;
    bool mStopped = false;
    unsigned mValue = 0;
    int mScrollDistance = 0;
    float mTimer = 0.0f;
    float mScrollTime = 0.0f;
    std::vector<StripIcon> mStrip;
    StopHandler mOnStopped;
};
