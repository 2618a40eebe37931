#include "Platform/Win32/Sync.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{

/// Whether another thread could take the section right now (it releases it again at once).
bool FreeForOtherThread(win32::CRITICAL_SECTION& section)
{
    bool taken = false;
    std::thread other(
        [&]
        {
            taken = section.mutex.try_lock();
            if (taken)
                section.mutex.unlock();
        });
    other.join();
    return taken;
}

class SyncTest : public ::testing::Test
{
protected:
    void SetUp() override { win32::InitializeCriticalSection(&mSection); }
    void TearDown() override { win32::DeleteCriticalSection(&mSection); }

    win32::CRITICAL_SECTION mSection;
};

TEST_F(SyncTest, OwnerReentersAndOthersWaitUntilLastLeave)
{
    win32::EnterCriticalSection(&mSection);
    win32::EnterCriticalSection(&mSection);
    EXPECT_FALSE(FreeForOtherThread(mSection));

    win32::LeaveCriticalSection(&mSection);
    EXPECT_FALSE(FreeForOtherThread(mSection));

    win32::LeaveCriticalSection(&mSection);
    EXPECT_TRUE(FreeForOtherThread(mSection));
}

TEST_F(SyncTest, ExcludesConcurrentWriters)
{
    constexpr int kThreads = 8;
    constexpr int kIncrements = 20'000;
    long total = 0; // deliberately not atomic: only the section protects it
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < kIncrements; ++i)
                {
                    win32::EnterCriticalSection(&mSection);
                    win32::EnterCriticalSection(&mSection);
                    const long read = total;
                    win32::LeaveCriticalSection(&mSection);
                    total = read + 1;
                    win32::LeaveCriticalSection(&mSection);
                }
            });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(total, long{kThreads} * kIncrements);
}

} // namespace
