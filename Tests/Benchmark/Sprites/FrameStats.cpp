#include "Tests/Benchmark/Sprites/FrameStats.h"

#include "Tests/Benchmark/ProcessStatus.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace bench
{

namespace
{

/// The value of a "Name: n kB" line of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(name + ":", 0) == 0)
            return std::stod(line.substr(name.size() + 1)) / 1024.0;
    }
    return 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void FrameStats::Add(const FrameTime& time)
{
    mTotals.push_back(time.Total());
    mRecords.push_back(time.record);
    mReplays.push_back(time.replay);
    mPresents.push_back(time.present);
    mCpus.push_back(time.cpu);
    mCpusAll.push_back(time.cpuAll);
}

double FrameStats::MedianTotalFrom(std::size_t first) const
{
    if (first >= mTotals.size())
        return 0.0;
    return Median(std::vector<double>(mTotals.begin() + static_cast<std::ptrdiff_t>(first), mTotals.end()));
}

FrameTime FrameStats::MedianParts() const
{
    return {Median(mRecords), Median(mReplays), Median(mPresents), Median(mCpus), Median(mCpusAll)};
}

double ThreadMilliseconds()
{
    return test::ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds()
{
    return test::ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double PeakMemoryMegabytes()
{
    return StatusMegabytes("VmHWM");
}

double MemoryMegabytes()
{
    return StatusMegabytes("VmRSS");
}

// ---------------------------------------------------------------------------------------------
// Private helpers

double FrameStats::Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) * 0.5;
}

} // namespace bench
