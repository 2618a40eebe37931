#pragma once

#include "Game/Match3/SlotMachine/AnimationState.h"

#include <functional>
#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class ParticlesLayer;
} // namespace layer

class FlyState;
class ScaleState;

/// The icon a reel's result shows once the reels stopped: it grows at the reel's place, flies to
/// the panel it pays into (time line, quest panel or score panel) and flashes on arrival.
class SlotResultIcon
{
public:
    /// No kind yet.
    static constexpr int kNoKind = 4;
    /// Told when the icon arrived.
    using ArrivedHandler = std::function<void()>;

    /// The holder (with its "slot_flash" effect) in frame at (startX, startY), frame coordinates;
    /// colour 0 is the purple slot, 1..4 a colour jar.
    SlotResultIcon(layer::Layer* frame, file::ImageContainer* layout, int colour, int startX, int startY,
                   ArrivedHandler onArrived);
    /// Deletes the icon, the effect and the holder.
    ~SlotResultIcon();
    SlotResultIcon(const SlotResultIcon&) = delete;
    SlotResultIcon& operator=(const SlotResultIcon&) = delete;

    /// Loads the (hidden) icon of kind 0..3 and aims its flight at the panel that kind pays into.
    void Prepare(int kind);
    /// Shows the icon at its start and lets it grow, then fly.
    void StartScale();
    /// Advances the flash and, while active, the growth or flight.
    void Update(float dt);
    /// Stops the icon: inactive, flash interrupted, icon hidden.
    void Finish();

    /// Sets the holder's scale.
    void SetHolderScale(float scale);
    /// Moves the holder.
    void MoveHolder(float x, float y);
    /// Switches from growing to flying.
    void StartFlight();
    /// The flight ended: inactive, arrived, flash played; the handler is told.
    void Arrive();

    /// The kind shown (kNoKind before a spin).
    int GetKind() const { return mKind; }
    /// True while growing or flying.
    bool IsActive() const { return mActive; }
    /// True once arrived in this spin.
    bool HasArrived() const { return mArrived; }
    /// The flight's end, frame coordinates.
    int GetTargetX() const { return mTargetX; }
    /// The flight's end, frame coordinates.
    int GetTargetY() const { return mTargetY; }
    /// The holder layer.
    const layer::Layer* GetHolder() const { return mHolder; }
    /// The icon layer (null before Prepare).
    const layer::ImageLayer* GetIcon() const { return mIcon; }

private:
    layer::Layer* mFrame;
    file::ImageContainer* mLayout;
    int mColour;
    int mKind = kNoKind;
    layer::Layer* mHolder = nullptr;
    layer::ParticlesLayer* mFlash = nullptr;
    int mStartX;
    int mStartY;
    int mTargetX = 0;
    int mTargetY = 0;
    layer::ImageLayer* mIcon = nullptr;
    AnimationState* mCurrent = nullptr;
    std::unique_ptr<ScaleState> mScale;
    std::unique_ptr<FlyState> mFly;
    bool mActive = false;
    bool mArrived = false;
    ArrivedHandler mOnArrived;
};
