#include "Tests/Support/Poll.h"

#include <chrono>
#include <thread>

namespace test
{

namespace
{

constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(5);

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step)
{
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
        step();
    }
    return true;
}

} // namespace test
