#include "Platform/Win32/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(MessageBoxTest, WithoutADisplayTheMessageGoesToStderr)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(win32::MessageBoxW(nullptr, L"The pack \u00BBdata.dat\u00AB is damaged", L"Some game",
                                 win32::MB_OK | win32::MB_ICONERROR),
              win32::IDOK);
    EXPECT_EQ(win32::MessageBoxW(nullptr, L"no caption", nullptr, win32::MB_OK), win32::IDOK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Some game: The pack \xC2\xBB"
                                                        "data.dat\xC2\xAB is damaged\nError: no caption\n");
}

} // namespace
