#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"

#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class ParticlesLayer;
class TextLayer;
} // namespace layer

namespace render
{
class Image;
}

class TimeLineListener;

/// The level's limit bar: moves or seconds left, shown by a marker sliding down the bar with a
/// counter on it, an effect picture filling the bar below the marker and a particle effect
/// running along the bar. A time level counts its seconds down, warns (the counter pulses red)
/// from ten seconds on and tells its listener once when they run out; slot-machine wins add
/// moves or time. Not hit-testable.
class TimeLine : public layer::Layer
{
public:
    /// Draws the effect picture of its time line, cut off above the marker's centre.
    class EffectLayer : public layer::Layer
    {
    public:
        /// The effect layer of owner.
        explicit EffectLayer(TimeLine* owner) : mOwner(owner) {}
        /// Draws the part of the effect picture below the marker's centre; nothing without one.
        OBResultEnum DrawSelf(render::Graphics* graphics) override;

    private:
        TimeLine* mOwner;
    };

    /// Seconds left at which the warning starts.
    static constexpr float kWarningSeconds = 10.0f;

    /// Nothing built; moves mode.
    TimeLine();
    /// Deletes its layers; a marker effect still running is stopped.
    ~TimeLine() override;
    TimeLine(const TimeLine&) = delete;
    TimeLine& operator=(const TimeLine&) = delete;

    /// A time level of seconds, built from layout; the first failure is returned.
    OBResultEnum InitTime(TimeLineListener* listener, file::ImageContainer* layout, float seconds);
    /// A moves level of moves, built from layout; the first failure is returned.
    OBResultEnum InitMoves(TimeLineListener* listener, file::ImageContainer* layout, unsigned moves);

    /// Counts the time down (unless paused), runs the warning and moves the marker and its
    /// effect towards their places.
    void Update(float dt);

    /// Takes one move (moves mode, with moves left).
    void UseMove();
    /// Adds n moves (moves mode); the total grows with them.
    void AddMoves(unsigned n);
    /// Adds seconds (time mode) and arms the time-out again.
    void AddTime(float seconds);
    /// True in moves mode with no move left.
    bool IsOutOfMoves() const { return !mTimeMode && mRemainingMoves == 0; }

    /// Starts the marker's "scroll_t1" effect on the listener's overlay unless one runs.
    void StartMarker();
    /// Lets the marker's effect die out and forgets it.
    void StopMarker();
    /// The marker's centre, where leftover-move meteors start.
    math::Vector3 GetCounterCentre() const;

    /// Pauses or resumes the count-down (the marker keeps moving).
    void SetPaused(bool paused) { mPaused = paused; }
    /// True while paused.
    bool IsPaused() const { return mPaused; }
    /// True on a time level.
    bool IsTimeMode() const { return mTimeMode; }
    /// Moves left.
    unsigned GetRemainingMoves() const { return mRemainingMoves; }
    /// Sets the moves left (the leftover-move meteors take them); the counter follows.
    void SetRemainingMoves(unsigned moves);
    /// Seconds left.
    float GetRemainingSeconds() const { return mRemainingSeconds; }
    /// True while the counter warns.
    bool IsWarning() const { return mWarning; }
    /// The marker's place and where it is going.
    float GetMarkerY() const { return mMarkerY; }
    /// Where the marker is going.
    float GetMarkerTargetY() const { return mMarkerTargetY; }
    /// The counter's text layer, null before Init.
    const layer::TextLayer* GetCounter() const { return mCounter; }
    /// The marker's effect layer, null when none runs.
    const layer::ParticlesLayer* GetMarkerEmitter() const { return mMarkerEmitter; }

private:
    /// Builds the bar, effect, marker, counter and frame; the first failure is returned.
    OBResultEnum Build(file::ImageContainer* layout);
    /// Sets the marker's target for fraction f of the limit left (0 at the bottom, 1 at the top).
    void SetMarkerFraction(float f);
    /// The fraction of the limit left; 0 with a total of 0.
    float Fraction() const;
    /// Shows the whole seconds left.
    void ShowSeconds();
    /// Shows the moves left.
    void ShowMoves();
    /// Places the counter in the marker's middle.
    void CentreCounterText();
    /// Starts the counter's red pulse.
    void StartWarning();
    /// Interrupts the marker's effect and forgets it.
    void InterruptMarker();
    /// Moves the marker's effect up and down the bar.
    void MoveEmitter(float dt);
    /// Height of the bar's and the marker's pictures.
    float BarHeight() const;
    float MarkerHeight() const;

    TimeLineListener* mListener = nullptr;
    layer::ImageLayer* mBar = nullptr;
    std::unique_ptr<render::Image> mEffectImage;
    EffectLayer mEffectLayer;
    layer::ImageLayer* mMarker = nullptr;
    layer::TextLayer* mCounter = nullptr;
    layer::ImageLayer* mFrame = nullptr;
    layer::ParticlesLayer* mMarkerEmitter = nullptr;
    bool mPaused = false;
    bool mTimeMode = false;
    unsigned mTotalMoves = 0;
    unsigned mRemainingMoves = 0;
    float mTotalSeconds = 0.0f;
    float mRemainingSeconds = 0.0f;
    float mMarkerY = 0.0f;
    float mMarkerTargetY = 0.0f;
    float mEmitterDirection = 1.0f;
    bool mWarning = false;
    float mWarningPhase = 0.0f;
    bool mTimeOutFired = false;
};
