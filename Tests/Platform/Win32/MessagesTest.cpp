#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/Keyboard.h"
#include "Tests/Support/RecordingWindow.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

using test::RecordingWindow;
using test::SdlEvents;

/// A shown window with its creation messages pumped and forgotten.
class MessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(mWindow.Handle(), nullptr);
        win32::ShowWindow(mWindow.Handle(), win32::SW_SHOW);
        RecordingWindow::PumpAll();
        mWindow.Clear();
    }

    /// Every message pending for the window, taken without dispatching.
    std::vector<win32::MSG> TakeAll()
    {
        std::vector<win32::MSG> taken;
        win32::MSG msg;
        while (win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_REMOVE) && msg.message != win32::WM_TIMER)
            taken.push_back(msg);
        return taken;
    }

    static std::vector<win32::UINT> MessagesOf(const std::vector<win32::MSG>& taken)
    {
        std::vector<win32::UINT> messages;
        for (const win32::MSG& msg : taken)
            messages.push_back(msg.message);
        return messages;
    }

    RecordingWindow mWindow;
    SdlEvents mEvents{mWindow.Handle()};
};

TEST_F(MessagesTest, ARunOfMouseMovesWaitsAsOneMoveWithTheLatestPosition)
{
    mEvents.Motion(1, 2);
    mEvents.Motion(3, 4);
    mEvents.Motion(5, -6);
    std::vector<win32::MSG> taken = TakeAll();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, win32::WM_MOUSEMOVE);
    EXPECT_EQ(taken[0].lParam, win32::MAKELPARAM(5, -6));
    EXPECT_EQ(taken[0].pt.x, 108);

    // Moves on either side of a click keep their order.
    mEvents.Motion(1, 1);
    mEvents.Button(SDL_BUTTON_LEFT, true, 2, 2);
    mEvents.Motion(3, 3);
    mEvents.Motion(4, 4);
    taken = TakeAll();
    EXPECT_EQ(MessagesOf(taken),
              (std::vector<win32::UINT>{win32::WM_MOUSEMOVE, win32::WM_LBUTTONDOWN, win32::WM_MOUSEMOVE}));
    EXPECT_EQ(taken[2].lParam, win32::MAKELPARAM(4, 4));
    mEvents.Button(SDL_BUTTON_LEFT, false, 2, 2);
    TakeAll();
}

TEST_F(MessagesTest, MouseButtonsAndDoubleClicks)
{
    struct Case
    {
        Uint8 button;
        bool down;
        Uint8 clicks;
        win32::UINT message;
        win32::WORD xButton;
    };
    const Case cases[] = {
        {SDL_BUTTON_LEFT, true, 1, win32::WM_LBUTTONDOWN, 0},
        {SDL_BUTTON_LEFT, false, 1, win32::WM_LBUTTONUP, 0},
        {SDL_BUTTON_LEFT, true, 2, win32::WM_LBUTTONDBLCLK, 0},
        {SDL_BUTTON_LEFT, false, 2, win32::WM_LBUTTONUP, 0},
        {SDL_BUTTON_LEFT, true, 3, win32::WM_LBUTTONDOWN, 0},
        {SDL_BUTTON_LEFT, false, 3, win32::WM_LBUTTONUP, 0},
        {SDL_BUTTON_RIGHT, true, 1, win32::WM_RBUTTONDOWN, 0},
        {SDL_BUTTON_RIGHT, false, 1, win32::WM_RBUTTONUP, 0},
        {SDL_BUTTON_RIGHT, true, 2, win32::WM_RBUTTONDBLCLK, 0},
        {SDL_BUTTON_RIGHT, false, 2, win32::WM_RBUTTONUP, 0},
        {SDL_BUTTON_MIDDLE, true, 1, win32::WM_MBUTTONDOWN, 0},
        {SDL_BUTTON_MIDDLE, false, 1, win32::WM_MBUTTONUP, 0},
        {SDL_BUTTON_X2, true, 1, win32::WM_XBUTTONDOWN, win32::XBUTTON2},
        {SDL_BUTTON_X2, false, 1, win32::WM_XBUTTONUP, win32::XBUTTON2},
    };
    for (const Case& c : cases)
    {
        mEvents.Button(c.button, c.down, 30, 40, c.clicks);
        const std::vector<win32::MSG> taken = TakeAll();
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].message, c.message) << int(c.button) << " " << c.down << " " << int(c.clicks);
        EXPECT_EQ(taken[0].lParam, win32::MAKELPARAM(30, 40));
        EXPECT_EQ(win32::HIWORD(taken[0].wParam), c.xButton);
    }
}

TEST_F(MessagesTest, WheelTurnsInUnitsOf120AtScreenCoordinates)
{
    mEvents.Wheel(2, 10, 20);
    mEvents.Wheel(-1, 11, 21);
    const std::vector<win32::MSG> taken = TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].message, win32::WM_MOUSEWHEEL);
    EXPECT_EQ(static_cast<std::int16_t>(win32::HIWORD(taken[0].wParam)), 240);
    EXPECT_EQ(taken[0].lParam, win32::MAKELPARAM(113, 96));
    EXPECT_EQ(static_cast<std::int16_t>(win32::HIWORD(taken[1].wParam)), -120);
}

TEST_F(MessagesTest, TimerComesOnlyWhenNothingElseIsPendingAndOneAtATime)
{
    // Long enough that the test's own steps never take a whole interval.
    ASSERT_EQ(win32::SetTimer(mWindow.Handle(), 7, 100, nullptr), 7u);
    std::this_thread::sleep_for(std::chrono::milliseconds(105));
    mEvents.Motion(1, 1);
    mEvents.Key(SDL_SCANCODE_A, SDLK_a, true);
    mEvents.Key(SDL_SCANCODE_A, SDLK_a, false);
    std::vector<win32::UINT> messages;
    win32::MSG msg;
    while (win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE))
    {
        messages.push_back(msg.message);
        if (msg.message == win32::WM_TIMER)
        {
            EXPECT_EQ(msg.wParam, 7u);
        }
    }
    EXPECT_EQ(messages,
              (std::vector<win32::UINT>{win32::WM_MOUSEMOVE, win32::WM_KEYDOWN, win32::WM_KEYUP, win32::WM_TIMER}));
    // The next one comes a whole interval later.
    EXPECT_FALSE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_NOREMOVE));
    std::this_thread::sleep_for(std::chrono::milliseconds(105));
    EXPECT_TRUE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_NOREMOVE));
    EXPECT_EQ(msg.message, win32::WM_TIMER);
    EXPECT_TRUE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
    EXPECT_FALSE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
}

TEST_F(MessagesTest, OneWindowsPumpLeavesTheOtherWindowsMessages)
{
    RecordingWindow other;
    SdlEvents otherEvents(other.Handle());
    otherEvents.Motion(1, 1);
    mEvents.Motion(2, 2);
    win32::MSG msg;
    ASSERT_TRUE(win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, mWindow.Handle());
    ASSERT_TRUE(win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_REMOVE));
    EXPECT_FALSE(win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_REMOVE));
    ASSERT_TRUE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other.Handle());
    // The range filter: only key messages.
    otherEvents.Motion(3, 3);
    otherEvents.Key(SDL_SCANCODE_B, SDLK_b, true);
    ASSERT_TRUE(win32::PeekMessageW(&msg, nullptr, win32::WM_KEYDOWN, win32::WM_KEYUP, win32::PM_REMOVE));
    EXPECT_EQ(msg.message, win32::WM_KEYDOWN);
    otherEvents.Key(SDL_SCANCODE_B, SDLK_b, false);
    RecordingWindow::PumpAll();
}

TEST_F(MessagesTest, AltF4AndTheCloseButtonEndInDestruction)
{
    for (const bool altF4 : {true, false})
    {
        RecordingWindow window;
        SdlEvents events(window.Handle());
        window.Clear();
        if (altF4)
        {
            events.Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
            events.Key(SDL_SCANCODE_F4, SDLK_F4, true);
        }
        else
        {
            events.Window(SDL_WINDOWEVENT_CLOSE);
        }
        RecordingWindow::PumpAll();
        std::vector<win32::UINT> expected{win32::WM_SYSCOMMAND, win32::WM_CLOSE, win32::WM_DESTROY};
        if (altF4)
            expected.insert(expected.begin(), {win32::WM_SYSKEYDOWN, win32::WM_SYSKEYDOWN});
        EXPECT_EQ(window.Messages(), expected) << (altF4 ? "Alt+F4" : "close button");
        EXPECT_TRUE(window.IsDestroyed());
        if (altF4)
        {
            // The keys are released elsewhere; SDL reports it.
            SdlEvents(mWindow.Handle()).Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
            SdlEvents(mWindow.Handle()).Key(SDL_SCANCODE_F4, SDLK_F4, false);
            RecordingWindow::PumpAll();
        }
    }
}

TEST_F(MessagesTest, WindowEventsBecomeTheirMessages)
{
    struct Case
    {
        Uint8 event;
        int data1;
        int data2;
        win32::UINT message;
        win32::WPARAM wParam;
        win32::LPARAM lParam;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, win32::WM_ACTIVATEAPP, 0, 0},
        {SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0, win32::WM_ACTIVATEAPP, 1, 0},
        {SDL_WINDOWEVENT_MINIMIZED, 0, 0, win32::WM_SIZE, win32::SIZE_MINIMIZED, 0},
        {SDL_WINDOWEVENT_RESTORED, 0, 0, win32::WM_SIZE, win32::SIZE_RESTORED, win32::MAKELPARAM(400, 300)},
        {SDL_WINDOWEVENT_MAXIMIZED, 0, 0, win32::WM_SIZE, win32::SIZE_MAXIMIZED, win32::MAKELPARAM(400, 300)},
        {SDL_WINDOWEVENT_RESTORED, 0, 0, win32::WM_SIZE, win32::SIZE_RESTORED, win32::MAKELPARAM(400, 300)},
        {SDL_WINDOWEVENT_MOVED, 7, 8, win32::WM_MOVE, 0, win32::MAKELPARAM(7, 8)},
        {SDL_WINDOWEVENT_SIZE_CHANGED, 320, 200, win32::WM_SIZE, win32::SIZE_RESTORED, win32::MAKELPARAM(320, 200)},
        {SDL_WINDOWEVENT_CLOSE, 0, 0, win32::WM_SYSCOMMAND, win32::SC_CLOSE, 0},
        {SDL_WINDOWEVENT_ENTER, 0, 0, win32::WM_SETCURSOR, 0, win32::MAKELPARAM(win32::HTCLIENT, win32::WM_MOUSEMOVE)},
        {SDL_WINDOWEVENT_EXPOSED, 0, 0, win32::WM_PAINT, 0, 0},
    };
    mWindow.Answer(win32::WM_CLOSE, 0);
    for (const Case& c : cases)
    {
        mEvents.Window(c.event, c.data1, c.data2);
        win32::MSG msg;
        ASSERT_TRUE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE)) << int(c.event);
        EXPECT_EQ(msg.message, c.message) << int(c.event);
        if (c.message != win32::WM_SETCURSOR)
        {
            EXPECT_EQ(msg.wParam, c.wParam) << int(c.event);
        }
        EXPECT_EQ(msg.lParam, c.lParam) << int(c.event);
        win32::DispatchMessageW(&msg);
    }
    // Nothing changed: nothing to report.
    mEvents.Window(SDL_WINDOWEVENT_MOVED, 7, 8);
    mEvents.Window(SDL_WINDOWEVENT_RESTORED);
    win32::MSG msg;
    EXPECT_FALSE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
}

TEST_F(MessagesTest, EventsOfUnknownWindowsAreDropped)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = mEvents.GetWindowId() + 1000;
    SDL_PushEvent(&event);
    win32::MSG msg;
    EXPECT_FALSE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
    EXPECT_FALSE(win32::PeekMessageW(nullptr, nullptr, 0, 0, win32::PM_REMOVE));
}

} // namespace
