#include "Platform/D3D9/Report.h"

#include <cstdio>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Public operations

void Report(const std::string& message)
{
    const std::string line = "d3d9: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace d3d9
