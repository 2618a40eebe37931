#include "Platform/Bass/Report.h"

#include <cstdio>

namespace bass::detail
{

// ---------------------------------------------------------------------------------------------
// Public operations

void Report(const std::string& message)
{
    const std::string line = "bass: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace bass::detail
