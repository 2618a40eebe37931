#pragma once

namespace bench
{

/// The processor time this thread spent in the parts of one game frame, in milliseconds.
struct FrameParts
{
    double update = 0.0; ///< input, the game's update, the frames' update
    double record = 0.0; ///< the frames drawn into the command buffer
    double replay = 0.0; ///< the command buffer replayed on the device and presented
    double began = 0.0;  ///< when the frame began and ended (CLOCK_MONOTONIC, ms), for perf --clockid
    double ended = 0.0;

    /// What the game itself costs a frame: the update and the recording.
    double Work() const { return update + record; }
};

/// Splits a game frame into its parts by the render's own calls: the frame's first scene begins
/// its recording, and every replay of the command buffer (of a render target's pass or of the
/// whole frame) is replay. The program is linked with the two render calls wrapped
/// (-Wl,--wrap), so that it sees them without the engine knowing.
class FrameClock
{
public:
    /// A frame begins now.
    static void Start();
    /// The frame that began at Start has ended now: its parts.
    static FrameParts Stop();
};

/// The processor time of the calling thread so far, in milliseconds.
double ThreadMilliseconds();
/// The monotonic clock, in milliseconds.
double MonotonicMilliseconds();

} // namespace bench
