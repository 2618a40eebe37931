#include "Tests/Benchmark/Frame/LevelFrames.h"

#include <algorithm>
#include <cmath>

namespace bench
{

const char* KindName(FrameKind kind)
{
    switch (kind)
    {
    case FrameKind::Play:
        return "play";
    case FrameKind::Panels:
        return "panels";
    case FrameKind::StartText:
        return "start text";
    case FrameKind::Message:
        return "message";
    case FrameKind::Sweep:
        return "bonus sweep";
    case FrameKind::Summary:
        return "summary";
    }
    return "?";
}

void LevelFrames::Add(const FrameParts& parts, FrameKind kind)
{
    mFrames.push_back({parts, kind});
}

void LevelFrames::Append(const LevelFrames& other)
{
    mFrames.insert(mFrames.end(), other.mFrames.begin(), other.mFrames.end());
    mLoads.insert(mLoads.end(), other.mLoads.begin(), other.mLoads.end());
}

double LevelFrames::LargestLoad() const
{
    return mLoads.empty() ? 0.0 : *std::max_element(mLoads.begin(), mLoads.end());
}

std::size_t LevelFrames::CountOf(FrameKind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(mFrames.begin(), mFrames.end(), [kind](const Frame& frame) { return frame.kind == kind; }));
}

double LevelFrames::WorkPercentile(double percentile) const
{
    std::vector<double> values;
    values.reserve(mFrames.size());
    for (const Frame& frame : mFrames)
        values.push_back(frame.parts.Work());
    return Percentile(std::move(values), percentile);
}

double LevelFrames::PartMedian(double FrameParts::*part) const
{
    std::vector<double> values;
    values.reserve(mFrames.size());
    for (const Frame& frame : mFrames)
        values.push_back(frame.parts.*part);
    return Percentile(std::move(values), 50.0);
}

double LevelFrames::LargestOf(FrameKind kind) const
{
    double largest = 0.0;
    for (const Frame& frame : mFrames)
    {
        if (frame.kind == kind)
            largest = std::max(largest, frame.parts.Work());
    }
    return largest;
}

const FrameParts* LevelFrames::Largest(FrameKind* kind) const
{
    const auto largest = std::max_element(
        mFrames.begin(), mFrames.end(), [](const Frame& a, const Frame& b) { return a.parts.Work() < b.parts.Work(); });
    if (largest == mFrames.end())
        return nullptr;
    *kind = largest->kind;
    return &largest->parts;
}

bool LevelFrames::BestOf(const std::vector<LevelFrames>& runs, LevelFrames& out)
{
    if (runs.empty())
        return false;
    LevelFrames best = runs.front();
    for (const LevelFrames& run : runs)
    {
        if (run.mFrames.size() != best.mFrames.size())
            return false;
        for (std::size_t i = 0; i < run.mFrames.size(); ++i)
        {
            const Frame& frame = run.mFrames[i];
            if (frame.kind != best.mFrames[i].kind)
                return false;
            if (frame.parts.Work() < best.mFrames[i].parts.Work())
                best.mFrames[i] = frame;
        }
        for (std::size_t i = 0; i < run.mLoads.size() && i < best.mLoads.size(); ++i)
            best.mLoads[i] = std::min(best.mLoads[i], run.mLoads[i]);
    }
    out = std::move(best);
    return true;
}

double LevelFrames::Percentile(std::vector<double> values, double percentile)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    if (percentile == 50.0 && values.size() % 2 == 0)
        return (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2.0;
    const auto rank = static_cast<std::size_t>(std::ceil(percentile / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace bench
