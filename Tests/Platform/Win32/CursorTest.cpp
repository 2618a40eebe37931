#include "Platform/Win32/Cursor.h"
#include "Platform/Win32/Messages.h"
#include "Tests/Support/RecordingWindow.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

namespace
{

using test::RecordingWindow;

TEST(CursorTest, PointerPositionAndTheWindowUnderItFollowTheEvents)
{
    RecordingWindow window;
    win32::ShowWindow(window.Handle(), win32::SW_SHOW);
    test::SdlEvents events(window.Handle());

    events.Motion(10, 20);
    RecordingWindow::PumpAll();
    win32::POINT cursor{};
    ASSERT_TRUE(win32::GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 113);
    EXPECT_EQ(cursor.y, 96);
    EXPECT_EQ(win32::WindowFromPoint(cursor), window.Handle());
    // The frame belongs to the window too; beyond it nothing of the process is.
    EXPECT_EQ(win32::WindowFromPoint(win32::POINT{100, 50}), window.Handle());
    EXPECT_EQ(win32::WindowFromPoint(win32::POINT{99, 50}), nullptr);

    // Leaving: no window of the process is under the pointer any more.
    events.Window(SDL_WINDOWEVENT_LEAVE);
    RecordingWindow::PumpAll();
    EXPECT_EQ(win32::WindowFromPoint(cursor), nullptr);
    events.Window(SDL_WINDOWEVENT_ENTER);
    RecordingWindow::PumpAll();
    EXPECT_EQ(win32::WindowFromPoint(cursor), window.Handle());
    // A move beyond the client area (while the mouse is captured) is outside too.
    events.Motion(-5, 20);
    RecordingWindow::PumpAll();
    win32::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 98);
    EXPECT_EQ(win32::WindowFromPoint(cursor), nullptr);
}

TEST(CursorTest, SetCursorShowsTheArrowOrHidesTheCursor)
{
    RecordingWindow window;
    const win32::HCURSOR arrow = win32::LoadCursorA(nullptr, win32::IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(win32::LoadCursorA(nullptr, win32::MAKEINTRESOURCEA(32513)), nullptr);

    win32::SetCursor(arrow);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(win32::SetCursor(nullptr), arrow);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(win32::SetCursor(arrow), nullptr);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_TRUE(win32::ReleaseCapture());
}

} // namespace
