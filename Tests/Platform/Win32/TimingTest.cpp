#include "Platform/Win32/Timing.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

win32::LONGLONG Counter()
{
    win32::LARGE_INTEGER counter{};
    EXPECT_EQ(win32::QueryPerformanceCounter(&counter), win32::TRUE);
    return counter.QuadPart;
}

win32::LONGLONG SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

class TimingTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        win32::test::SetPerformanceCounterSource({});
        win32::test::SetSleepHook({});
    }
};

TEST_F(TimingTest, CounterIsMonotonicClockInNanoseconds)
{
    win32::LARGE_INTEGER frequency{};
    ASSERT_EQ(win32::QueryPerformanceFrequency(&frequency), win32::TRUE);
    EXPECT_EQ(frequency.QuadPart, 1'000'000'000);

    const win32::LONGLONG before = SteadyNanoseconds();
    win32::LONGLONG previous = Counter();
    for (int i = 0; i < 1000; ++i)
    {
        const win32::LONGLONG next = Counter();
        ASSERT_GE(next, previous);
        previous = next;
    }
    EXPECT_GE(previous, before);
    EXPECT_LE(previous, SteadyNanoseconds());
}

TEST_F(TimingTest, SourceHookOverridesAndRestoresClock)
{
    win32::LONGLONG fake = 100;
    win32::test::SetPerformanceCounterSource([&fake] { return fake; });
    EXPECT_EQ(Counter(), 100);
    fake = 250;
    EXPECT_EQ(Counter(), 250);

    win32::test::SetPerformanceCounterSource({});
    const win32::LONGLONG before = SteadyNanoseconds();
    const win32::LONGLONG real = Counter();
    EXPECT_GE(real, before);
    EXPECT_LE(real, SteadyNanoseconds());
}

TEST_F(TimingTest, NullArgumentsFail)
{
    EXPECT_EQ(win32::QueryPerformanceCounter(nullptr), win32::FALSE);
    EXPECT_EQ(win32::QueryPerformanceFrequency(nullptr), win32::FALSE);
}

TEST_F(TimingTest, SleepWaitsAtLeastTheTime)
{
    const win32::LONGLONG counterBefore = Counter();
    const auto before = Clock::now();
    win32::Sleep(20);
    EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(20));
    EXPECT_GE(Counter() - counterBefore, 20'000'000);
}

TEST_F(TimingTest, SleepHookTakesTheWaitUntilCleared)
{
    std::vector<win32::DWORD> sleeps;
    win32::test::SetSleepHook([&sleeps](win32::DWORD milliseconds) { sleeps.push_back(milliseconds); });
    const auto before = Clock::now();
    win32::Sleep(1000);
    win32::Sleep(5);
    EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1000));
    EXPECT_EQ(sleeps, (std::vector<win32::DWORD>{1000, 5}));

    win32::test::SetSleepHook({});
    const auto after = Clock::now();
    win32::Sleep(10);
    EXPECT_GE(Clock::now() - after, std::chrono::milliseconds(10));
    EXPECT_EQ(sleeps.size(), 2u);
}

std::atomic<int> gAlarms{0};

void CountAlarm(int)
{
    ++gAlarms;
}

TEST_F(TimingTest, SleepOutlastsInterruptingSignals)
{
    struct sigaction action = {};
    action.sa_handler = CountAlarm; // no SA_RESTART: the signal interrupts the wait
    struct sigaction oldAction = {};
    ASSERT_EQ(sigaction(SIGALRM, &action, &oldAction), 0);
    itimerval timer = {};
    timer.it_value.tv_usec = 5'000;
    timer.it_interval.tv_usec = 5'000;
    ASSERT_EQ(setitimer(ITIMER_REAL, &timer, nullptr), 0);

    const auto before = Clock::now();
    win32::Sleep(40);
    const auto elapsed = Clock::now() - before;

    const itimerval stop = {};
    setitimer(ITIMER_REAL, &stop, nullptr);
    sigaction(SIGALRM, &oldAction, nullptr);
    EXPECT_GT(gAlarms.load(), 0) << "no signal arrived during the wait";
    EXPECT_GE(elapsed, std::chrono::milliseconds(40));
}

} // namespace
