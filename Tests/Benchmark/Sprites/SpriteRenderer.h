#pragma once

#include "Tests/Benchmark/Sprites/SpriteScene.h"

#include <chrono>
#include <string>
#include <vector>

namespace bench
{

/// The clock frames are timed with.
using Clock = std::chrono::steady_clock;

/// Milliseconds from start to end.
inline double Milliseconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// Where the time of one frame went, in milliseconds: building the frame's draws (for the
/// engine, recording the command buffer), handing them to OpenGL (the engine's replay; SDL
/// does both in its present), and presenting up to the end of glFinish; besides, the processor
/// time the drawing thread took and the one every thread took (OpenGL's rasterizing threads too),
/// which a busy machine disturbs less than the clock.
struct FrameTime
{
    double record = 0.0;  ///< building the draws
    double replay = 0.0;  ///< handing them to OpenGL
    double present = 0.0; ///< presenting, then waiting for OpenGL to finish
    double cpu = 0.0;     ///< the processor time of the drawing thread over the frame
    double cpuAll = 0.0;  ///< the processor time of every thread (OpenGL's rasterizers too) over the frame

    /// The whole frame.
    double Total() const { return record + replay + present; }
};

/// One way of drawing the sprites of a scene into a window of its own.
class SpriteRenderer
{
public:
    virtual ~SpriteRenderer() = default;

    /// The renderer's name for the table.
    virtual std::string Name() const = 0;
    /// Makes the scene's pictures (dropping the last scene's); false, with the reason on
    /// stderr, when it cannot.
    virtual bool Load(const SpriteScene& scene) = 0;
    /// Draws one frame of sprites with the loaded pictures over the background colour, presents
    /// it and waits for OpenGL to finish; false, with the reason on stderr, when it fails.
    virtual bool Frame(const std::vector<Sprite>& sprites, FrameTime& time) = 0;
    /// The draw calls the last frame made; -1 when the renderer does not tell.
    virtual int DrawsPerFrame() const = 0;
};

} // namespace bench
