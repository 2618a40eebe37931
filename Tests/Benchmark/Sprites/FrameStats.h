#pragma once

#include "Tests/Benchmark/Sprites/SpriteRenderer.h"

#include <vector>

namespace bench
{

/// The frames one renderer drew of one scene, over every round.
class FrameStats
{
public:
    /// Adds a frame's times.
    void Add(const FrameTime& time);

    /// The median of the whole frames, in milliseconds; 0 without frames.
    double MedianTotal() const { return Median(mTotals); }
    /// The median of the whole frames added from the first-th on (one round's), in milliseconds;
    /// 0 without frames.
    double MedianTotalFrom(std::size_t first) const;
    /// The median of each part on its own (their sum need not be the median total), and of the
    /// drawing thread's processor time.
    FrameTime MedianParts() const;
    /// Frames added.
    std::size_t Count() const { return mTotals.size(); }

private:
    static double Median(std::vector<double> values);

    std::vector<double> mTotals;
    std::vector<double> mRecords;
    std::vector<double> mReplays;
    std::vector<double> mPresents;
    std::vector<double> mCpus;
    std::vector<double> mCpusAll;
};

/// The processor time of the calling thread so far, in milliseconds.
double ThreadMilliseconds();
/// The processor time of every thread of the process so far, in milliseconds.
double ProcessMilliseconds();

/// The process's peak resident memory (VmHWM), in megabytes; 0 when it cannot be read.
double PeakMemoryMegabytes();
/// The process's resident memory now (VmRSS), in megabytes; 0 when it cannot be read.
double MemoryMegabytes();

} // namespace bench
