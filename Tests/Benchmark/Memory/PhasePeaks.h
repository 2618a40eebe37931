#pragma once

#include <map>
#include <string>

namespace test
{

/// The highest resident memory of this process in each phase of a run, exactly: each Close
/// reads the kernel's high-water mark (VmHWM) and resets it (/proc/self/clear_refs, "5"), so the
/// mark read at the next Close is the peak since this one. The highest of all closes is the
/// process's peak, as VmHWM at the end would have been without the resets. Where the mark
/// cannot be reset, every close reads the peak so far and Resets() says so.
class PhasePeaks
{
public:
    /// Starts with the mark reset: what came before belongs to no phase.
    PhasePeaks();

    /// Ends an interval: its peak (MiB) is noted as phase's, when higher than phase's before.
    void Close(const std::string& phase);
    /// The highest peak of each phase, in MiB.
    const std::map<std::string, double>& Peaks() const { return mPeaks; }
    /// The highest peak of all, in MiB (with what came before the first reset).
    double Highest() const { return mHighest; }
    /// The phase the highest peak came in.
    const std::string& HighestPhase() const { return mHighestPhase; }
    /// False when the mark could not be reset: every phase's peak is then the peak so far.
    bool Resets() const { return mResets; }

private:
    /// Resets the kernel's mark; false when it cannot.
    static bool ResetMark();

    std::map<std::string, double> mPeaks;
    double mHighest = 0.0;
    std::string mHighestPhase;
    bool mResets = false;
};

} // namespace test
