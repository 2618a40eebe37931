#pragma once

#include "Tests/Benchmark/Frame/FrameClock.h"

#include <cstddef>
#include <vector>

namespace bench
{

/// What a frame of a level showed, by the field's state as it began and as it ended.
enum class FrameKind
{
    Play,      ///< the board in play, a reshuffle, a tutorial over it
    Panels,    ///< the panels sliding in or out, the chips dropping in
    StartText, ///< the level's start text
    Message,   ///< a message over the board: moves or time gone, quests done, a shuffle
    Sweep,     ///< the bonus sweep: the moves left flying in as bonus chips, the bonuses firing
    Summary,   ///< the summary
};

/// The name of kind, as the table prints it.
const char* KindName(FrameKind kind);

/// The frames of one level (or of several, appended): each frame's parts and kind.
class LevelFrames
{
public:
    /// Adds a frame.
    void Add(const FrameParts& parts, FrameKind kind);
    /// Adds every frame of other, and its loads.
    void Append(const LevelFrames& other);
    /// Adds the processor time (ms) of a level's build, which comes before its frames.
    void AddLoad(double ms) { mLoads.push_back(ms); }
    /// The largest build added; 0 without one.
    double LargestLoad() const;

    /// Frames added.
    std::size_t Count() const { return mFrames.size(); }
    /// How many frames of kind there are.
    std::size_t CountOf(FrameKind kind) const;
    /// The percentile (0 to 100, nearest rank; 50 is the median) of the frames' update and
    /// recording; 0 without frames.
    double WorkPercentile(double percentile) const;
    /// The median of one part (update, record or replay) over the frames; 0 without frames.
    double PartMedian(double FrameParts::*part) const;
    /// The largest update and recording of a frame of kind; 0 without one.
    double LargestOf(FrameKind kind) const;
    /// The parts of the frame whose update and recording is the largest, its kind in kind; null
    /// without frames.
    const FrameParts* Largest(FrameKind* kind) const;

    /// The frames of runs, which played the same frames (deterministic play): each frame as its
    /// best run measured it (the least update and recording), which leaves out what a run alone
    /// met (another process or the host holding the processor). False, out untouched, when the
    /// runs' frames differ in number or kind.
    static bool BestOf(const std::vector<LevelFrames>& runs, LevelFrames& out);

    /// A frame and its kind.
    struct Frame
    {
        FrameParts parts;
        FrameKind kind;
    };
    /// Every frame, in order.
    const std::vector<Frame>& GetFrames() const { return mFrames; }

private:
    static double Percentile(std::vector<double> values, double percentile);

    std::vector<Frame> mFrames;
    std::vector<double> mLoads;
};

} // namespace bench
