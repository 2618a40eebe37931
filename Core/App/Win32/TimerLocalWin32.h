#pragma once

#include "Core/App/TimerBase.h"

#include <cstdint>

namespace app
{

/// A frame timer over the performance counter.
class TimerLocalWin32 : public TimerBase
{
public:
    /// Reads the counter's frequency and takes the current reading as the last one.
    void Start();

    /// Sets the frame time to the seconds since the last reading and keeps the new reading.
    void Tick();

private:
    std::int64_t mFrequency = 1;
    std::int64_t mLast = 0;
};

} // namespace app
