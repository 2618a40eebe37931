#pragma once

#include "Platform/Magic/Description.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace magic
{

class RenderedLists;

/// The simulation of one emitter (its behaviour is described in Magic.h). Copying an emitter
/// gives an independent one with the same state.
class Emitter
{
public:
    /// A stopped emitter of the description, at (0, 0), loop mode once, position mode
    /// move-particles, random mode repeat, interpolation mode as the description says.
    explicit Emitter(std::shared_ptr<const EmitterDesc> desc);

    /// Sets the interpolation mode.
    void SetInterpolation(bool on) { mInterpolation = on; }
    /// The interpolation mode.
    bool IsInterpolation() const { return mInterpolation; }
    /// Sets the loop mode; false (unchanged) when mode is not a MAGIC_LOOP_* value.
    bool SetLoopMode(int mode);
    /// Interrupts the emitter or lets it emit again.
    void SetInterrupt(bool on) { mInterrupt = on; }
    /// Whether the emitter is interrupted.
    bool IsInterrupt() const { return mInterrupt; }
    /// Whether the emitter plays: moved to interval 1, not finished, not stopped.
    bool InInterval() const { return mInInterval; }
    /// Sets the position mode; false (unchanged) when mode is not a MAGIC_POSITION_* value.
    bool SetPositionMode(int mode);
    /// Sets the random mode; false (unchanged) when mode is not a MAGIC_RANDOM_* value.
    bool SetRandomMode(int mode);
    /// Moves the emitter (and its particles in position mode move-particles).
    void SetPosition(float x, float y);
    /// The emitter's x.
    float X() const { return mX; }
    /// The emitter's y.
    float Y() const { return mY; }
    /// The update step of the description, ms.
    double UpdateStep() const { return mDesc->step; }

    /// Clears the particles, restarts the timeline and runs it to interval 1.
    void ToInterval1();
    /// Clears the particles and leaves the interval.
    void Stop();
    /// Advances by milliseconds (0 up to a day); false once finished (the emitter then leaves
    /// its interval) or when it is not in its interval.
    bool Update(double milliseconds);
    /// Adds the living particles' quads to lists, type by type.
    void Render(RenderedLists& lists) const;

private:
    /// One living particle; its motion is a closed form of its age.
    struct Particle
    {
        float originX; // the emitter's position at birth (moved along in move-particles mode)
        float originY;
        float velocityX; // pixels per second
        float velocityY;
        float angle; // degrees at birth
        float spin;  // degrees per second
        float life;  // ms
        double age;  // ms
    };

    void Advance(double milliseconds);
    double EmittingSpan(double milliseconds) const;
    void Emit(std::size_t type, double emitting, double milliseconds);
    Particle Spawn(std::size_t type, std::uint64_t birth, double age) const;
    void MoveTime(double milliseconds);
    bool HasParticles() const;

    std::shared_ptr<const EmitterDesc> mDesc;
    std::vector<std::vector<Particle>> mParticles; // per type, oldest first
    std::vector<std::uint64_t> mBorn;              // per type: births since the restart
    double mTime = 0.0;                            // position on the timeline, ms
    double mEmitted = 0.0;                         // emitting time since the restart, ms
    std::uint32_t mPlay = 0;                       // restarts in random mode fresh
    float mX = 0.0f;
    float mY = 0.0f;
    int mLoopMode = 0;
    int mPositionMode = 0;
    int mRandomMode = 0;
    bool mInterpolation;
    bool mInterrupt = false;
    bool mInInterval = false;
};

} // namespace magic
