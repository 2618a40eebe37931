#include "Platform/Win32/Error.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(ErrorTest, LastErrorBelongsToEachThread)
{
    win32::SetLastError(win32::ERROR_FILE_NOT_FOUND);
    win32::DWORD seenByOther = 1;
    std::thread other(
        [&seenByOther]
        {
            seenByOther = win32::GetLastError();
            win32::SetLastError(win32::ERROR_ACCESS_DENIED);
        });
    other.join();
    EXPECT_EQ(seenByOther, win32::ERROR_SUCCESS);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_FILE_NOT_FOUND);
}

} // namespace
