#pragma once

#include <time.h>

#include <fstream>
#include <string>

namespace test
{

/// The value of the line key ("VmHWM:") of /proc/self/status in MiB; 0 without it.
inline double StatusMiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0.0;
}

/// The machine's load averages (/proc/loadavg), for the record: "1.00 0.50 0.25".
inline std::string LoadAverages()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

/// The clock's time in milliseconds (CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID...).
inline double ClockMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

} // namespace test
