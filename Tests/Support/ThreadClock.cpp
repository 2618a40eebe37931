#include "Tests/Support/ThreadClock.h"

#include <time.h>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Public operations

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace test
