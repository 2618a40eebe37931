#pragma once

#include <functional>

namespace test
{

/// Runs step, then asks done, every few milliseconds until done answers true or a few seconds
/// have passed; done's last answer. For tests that wait on real time (sounds playing to their
/// end), with a bound instead of a timed assertion.
bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step);

} // namespace test
