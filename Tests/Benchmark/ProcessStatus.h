#pragma once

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

} // namespace test
