#include "Tests/Benchmark/Memory/PhasePeaks.h"

#include "Tests/Benchmark/ProcessStatus.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace test
{

PhasePeaks::PhasePeaks() : mHighest(StatusMiB("VmHWM:")), mHighestPhase("before the game")
{
    mResets = ResetMark();
}

void PhasePeaks::Close(const std::string& phase)
{
    const double peak = StatusMiB("VmHWM:");
    if (mResets)
        mResets = ResetMark();
    double& noted = mPeaks[phase];
    noted = std::max(noted, peak);
    if (peak > mHighest)
    {
        mHighest = peak;
        mHighestPhase = phase;
    }
}

bool PhasePeaks::ResetMark()
{
    const int file = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, "5", 1) == 1;
    ::close(file);
    return written;
}

} // namespace test
