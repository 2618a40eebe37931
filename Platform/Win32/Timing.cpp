#include "Platform/Win32/Timing.h"

#include "Platform/Win32/Error.h"

#include <cerrno>
#include <ctime>
#include <mutex>
#include <utility>

namespace win32
{

namespace
{

constexpr LONGLONG kNanosecondsPerSecond = 1'000'000'000;

std::mutex gSourceMutex;
std::function<LONGLONG()> gSource;     // empty: the monotonic clock
std::function<void(DWORD)> gSleepHook; // empty: Sleep waits

LONGLONG ReadMonotonicClock()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<LONGLONG>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter)
{
    if (counter == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::function<LONGLONG()> source;
    {
        // Copied under the lock and called outside it, so a source may read the clock itself.
        std::lock_guard lock(gSourceMutex);
        source = gSource;
    }
    counter->QuadPart = source ? source() : ReadMonotonicClock();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (frequency == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    frequency->QuadPart = kNanosecondsPerSecond;
    return TRUE;
}

void Sleep(DWORD milliseconds)
{
    std::function<void(DWORD)> hook;
    {
        std::lock_guard lock(gSourceMutex);
        hook = gSleepHook;
    }
    if (hook)
    {
        hook(milliseconds);
        return;
    }
    timespec remaining{};
    remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
    remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1'000'000L;
    // A signal cuts the wait short; the rest is waited out.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR)
    {
    }
}

void test::SetPerformanceCounterSource(std::function<LONGLONG()> source)
{
    std::lock_guard lock(gSourceMutex);
    gSource = std::move(source);
}

void test::SetSleepHook(std::function<void(DWORD)> hook)
{
    std::lock_guard lock(gSourceMutex);
    gSleepHook = std::move(hook);
}

} // namespace win32
