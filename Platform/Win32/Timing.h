#pragma once

#include "Platform/Win32/Types.h"

#include <functional>

namespace win32
{

/// The monotonic clock in nanoseconds. Always TRUE for a non-null argument; FALSE with
/// ERROR_INVALID_PARAMETER for null.
BOOL QueryPerformanceCounter(LARGE_INTEGER* counter);

/// The counter's frequency: 1e9 ticks a second. Always TRUE for a non-null argument; FALSE with
/// ERROR_INVALID_PARAMETER for null.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

/// Suspends the calling thread for at least the given milliseconds; signals do not cut it short.
void Sleep(DWORD milliseconds);

namespace test
{
/// Test hook: while set, QueryPerformanceCounter answers from this function instead of the clock.
void SetPerformanceCounterSource(std::function<LONGLONG()> source);
/// Test hook: while set, Sleep hands its milliseconds to this function instead of waiting.
void SetSleepHook(std::function<void(DWORD)> hook);
} // namespace test

} // namespace win32
