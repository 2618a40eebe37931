#include "Platform/Win32/Window.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/TestHooks.h"
#include "Tests/Support/RecordingWindow.h"
#include "Tests/Support/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using test::RecordingWindow;

/// The SDL window's client rectangle.
win32::RECT SdlClient(win32::HWND window)
{
    SDL_Window* sdl = win32::detail::GetSdlWindow(window);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    return win32::RECT{x, y, x + w, y + h};
}

bool SameRect(const win32::RECT& a, const win32::RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

Uint32 SdlFlags(win32::HWND window)
{
    return SDL_GetWindowFlags(win32::detail::GetSdlWindow(window));
}

TEST(WindowTest, CreationSendsCreateSizeAndMoveAndMakesAHiddenSdlWindow)
{
    RecordingWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    EXPECT_EQ(window.Messages(), (std::vector<win32::UINT>{win32::WM_CREATE, win32::WM_SIZE, win32::WM_MOVE}));
    EXPECT_EQ(window.Calls()[1].lParam, win32::MAKELPARAM(400, 300));
    EXPECT_EQ(window.Calls()[2].lParam, win32::MAKELPARAM(103, 76));

    EXPECT_TRUE(SameRect(SdlClient(window.Handle()), win32::RECT{103, 76, 503, 376}));
    const Uint32 flags = SdlFlags(window.Handle());
    EXPECT_NE(flags & SDL_WINDOW_HIDDEN, 0u);
    EXPECT_EQ(flags & SDL_WINDOW_BORDERLESS, 0u);
    EXPECT_STREQ(SDL_GetWindowTitle(win32::detail::GetSdlWindow(window.Handle())),
                 std::string(window.Title().begin(), window.Title().end()).c_str());

    RecordingWindow popup(win32::WS_POPUP, win32::RECT{0, 0, 1024, 768});
    EXPECT_NE(SdlFlags(popup.Handle()) & SDL_WINDOW_BORDERLESS, 0u);
    EXPECT_EQ(SdlFlags(popup.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST(WindowTest, CreationFailsForAnUnknownClassOrWhenCreateRefuses)
{
    EXPECT_EQ(win32::CreateWindowExW(0, L"NoSuchClass", L"x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_CANNOT_FIND_WND_CLASS);

    // A procedure that refuses WM_CREATE: the window is destroyed again.
    static std::vector<win32::UINT> received;
    received.clear();
    win32::WNDCLASSEXW refusing{};
    refusing.cbSize = sizeof(refusing);
    refusing.lpszClassName = L"RefusingWindow";
    refusing.lpfnWndProc = [](win32::HWND, win32::UINT message, win32::WPARAM, win32::LPARAM) -> win32::LRESULT
    {
        received.push_back(message);
        return message == win32::WM_CREATE ? -1 : 0;
    };
    win32::RegisterClassExW(&refusing);
    EXPECT_EQ(win32::RegisterClassExW(&refusing), 0);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_EQ(win32::CreateWindowExW(0, L"RefusingWindow", L"x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(received, (std::vector<win32::UINT>{win32::WM_CREATE, win32::WM_DESTROY}));
}

TEST(WindowTest, DestroyingSendsDestroyAndForgetsTheWindow)
{
    RecordingWindow window;
    const win32::HWND handle = window.Handle();
    window.Clear();
    EXPECT_TRUE(win32::DestroyWindow(handle));
    EXPECT_EQ(window.Messages(), (std::vector<win32::UINT>{win32::WM_DESTROY}));
    EXPECT_EQ(win32::detail::GetSdlWindow(handle), nullptr);

    EXPECT_FALSE(win32::DestroyWindow(handle));
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_WINDOW_HANDLE);
    win32::MSG msg;
    EXPECT_FALSE(win32::PeekMessageW(&msg, handle, 0, 0, win32::PM_REMOVE));
    EXPECT_EQ(win32::SetTimer(handle, 1, 10, nullptr), 0u);
}

TEST(WindowTest, StyleAndPlacementGiveWindowedOrFullScreenSdlWindows)
{
    struct Case
    {
        win32::DWORD style;
        win32::RECT outer;
        win32::RECT client;
        bool fullScreen;
    };
    // The offscreen driver has one display of 1024 x 768.
    const Case cases[] = {
        {RecordingWindow::kCaptionStyle, {20, 30, 526, 459}, {23, 56, 523, 456}, false},
        {win32::WS_POPUP, {0, 0, 1024, 768}, {0, 0, 1024, 768}, true},
        {win32::WS_POPUP, {10, 10, 810, 610}, {10, 10, 810, 610}, false},
        {RecordingWindow::kCaptionStyle, {0, 0, 1024, 768}, {3, 26, 1021, 765}, false},
    };
    for (const Case& c : cases)
    {
        RecordingWindow window;
        window.Clear();
        win32::SetWindowLongW(window.Handle(), win32::GWL_STYLE, static_cast<win32::LONG>(c.style));
        ASSERT_TRUE(win32::SetWindowPos(window.Handle(), nullptr, c.outer.left, c.outer.top,
                                        c.outer.right - c.outer.left, c.outer.bottom - c.outer.top,
                                        win32::SWP_FRAMECHANGED | win32::SWP_NOZORDER | win32::SWP_SHOWWINDOW));
        const Uint32 flags = SdlFlags(window.Handle());
        EXPECT_TRUE(SameRect(SdlClient(window.Handle()), c.client)) << c.outer.left << "," << c.style;
        EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, c.fullScreen);
        EXPECT_EQ(flags & SDL_WINDOW_HIDDEN, 0u);
        // The procedure hears of the new client area.
        ASSERT_EQ(window.CallsOf(win32::WM_SIZE).size(), 1u);
        EXPECT_EQ(window.CallsOf(win32::WM_SIZE)[0].lParam,
                  win32::MAKELPARAM(c.client.right - c.client.left, c.client.bottom - c.client.top));
        EXPECT_EQ(window.CallsOf(win32::WM_MOVE)[0].lParam, win32::MAKELPARAM(c.client.left, c.client.top));

        win32::WINDOWPLACEMENT placement{};
        ASSERT_TRUE(win32::GetWindowPlacement(window.Handle(), &placement));
        EXPECT_EQ(placement.showCmd, static_cast<win32::UINT>(win32::SW_SHOWNORMAL));
        EXPECT_TRUE(SameRect(placement.rcNormalPosition, c.outer));
    }
}

TEST(WindowTest, FullScreenBackToWindowedKeepsTheWindowedSize)
{
    RecordingWindow window;
    win32::SetWindowLongW(window.Handle(), win32::GWL_STYLE, static_cast<win32::LONG>(win32::WS_POPUP));
    win32::SetWindowPos(window.Handle(), win32::HWND_TOP, 0, 0, 1024, 768, win32::SWP_FRAMECHANGED);
    win32::SetWindowLongW(window.Handle(), win32::GWL_STYLE, static_cast<win32::LONG>(RecordingWindow::kCaptionStyle));
    window.Clear();
    win32::SetWindowPos(window.Handle(), win32::HWND_NOTOPMOST, 100, 50, 406, 329, win32::SWP_FRAMECHANGED);
    EXPECT_TRUE(SameRect(SdlClient(window.Handle()), win32::RECT{103, 76, 503, 376}));
    EXPECT_EQ(SdlFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    // Moving to where it already is sends nothing.
    window.Clear();
    win32::SetWindowPos(window.Handle(), nullptr, 100, 50, 406, 329, win32::SWP_NOZORDER);
    EXPECT_TRUE(window.Messages().empty());
}

TEST(WindowTest, ARefusedFullScreenLeavesTheWindowAsItWasAndFails)
{
    RecordingWindow window;
    win32::SetWindowPos(window.Handle(), nullptr, 100, 50, 406, 329, win32::SWP_NOZORDER);
    const win32::RECT before = SdlClient(window.Handle());
    win32::SetWindowLongW(window.Handle(), win32::GWL_STYLE, static_cast<win32::LONG>(win32::WS_POPUP));
    window.Clear();

    win32::RefuseFullScreen(win32::TRUE);
    EXPECT_FALSE(win32::SetWindowPos(window.Handle(), win32::HWND_TOP, 0, 0, 1024, 768, win32::SWP_FRAMECHANGED));
    win32::RefuseFullScreen(win32::FALSE);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_ACCESS_DENIED);
    EXPECT_TRUE(SameRect(SdlClient(window.Handle()), before));
    EXPECT_EQ(SdlFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    win32::WINDOWPLACEMENT placement{};
    ASSERT_TRUE(win32::GetWindowPlacement(window.Handle(), &placement));
    EXPECT_TRUE(SameRect(placement.rcNormalPosition, win32::RECT{100, 50, 506, 379})) << "its record agrees";
    EXPECT_TRUE(window.Messages().empty()) << "no size or move was announced";

    // Accepted once the displays allow it.
    EXPECT_TRUE(win32::SetWindowPos(window.Handle(), win32::HWND_TOP, 0, 0, 1024, 768, win32::SWP_FRAMECHANGED));
    EXPECT_EQ(SdlFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST(WindowTest, OuterRectangleAddsTheFrameOfCaptionedStylesOnly)
{
    win32::RECT rect{0, 0, 1366, 768};
    ASSERT_TRUE(win32::AdjustWindowRect(&rect, RecordingWindow::kCaptionStyle | win32::WS_MINIMIZEBOX, win32::FALSE));
    EXPECT_TRUE(SameRect(rect, win32::RECT{-3, -26, 1369, 771}));
    rect = win32::RECT{5, 6, 7, 8};
    ASSERT_TRUE(win32::AdjustWindowRect(&rect, win32::WS_POPUP, win32::FALSE));
    EXPECT_TRUE(SameRect(rect, win32::RECT{5, 6, 7, 8}));

    RecordingWindow window;
    win32::POINT point{10, 20};
    ASSERT_TRUE(win32::ClientToScreen(window.Handle(), &point));
    EXPECT_EQ(point.x, 113);
    EXPECT_EQ(point.y, 96);
}

TEST(WindowTest, ShowingAndHidingReachTheSdlWindowAndShowingAsksForPaint)
{
    RecordingWindow window;
    EXPECT_FALSE(win32::ShowWindow(window.Handle(), win32::SW_SHOW));
    EXPECT_EQ(SdlFlags(window.Handle()) & SDL_WINDOW_HIDDEN, 0u);
    window.Clear();
    win32::UpdateWindow(window.Handle());
    EXPECT_EQ(window.Messages(), (std::vector<win32::UINT>{win32::WM_PAINT}));
    // Painted (the default procedure validates): no second WM_PAINT.
    window.Clear();
    win32::UpdateWindow(window.Handle());
    RecordingWindow::PumpAll();
    EXPECT_TRUE(window.CallsOf(win32::WM_PAINT).empty());

    EXPECT_TRUE(win32::ShowWindow(window.Handle(), win32::SW_HIDE));
    EXPECT_NE(SdlFlags(window.Handle()) & SDL_WINDOW_HIDDEN, 0u);
}

TEST(WindowTest, PointerSizedUserDataIsKeptWholeAndStyleCallsTakeOnlyTheStyle)
{
    RecordingWindow window;
    const auto value = static_cast<win32::LONG_PTR>(0x123456789ABCDEF0ull);
    EXPECT_EQ(win32::SetWindowLongPtrW(window.Handle(), win32::GWLP_USERDATA, value), 0);
    EXPECT_EQ(win32::GetWindowLongPtrW(window.Handle(), win32::GWLP_USERDATA), value);

    EXPECT_EQ(win32::SetWindowLongW(window.Handle(), win32::GWLP_USERDATA, 5), 0);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_INDEX);
    EXPECT_EQ(win32::GetWindowLongPtrW(window.Handle(), win32::GWLP_USERDATA), value);
    EXPECT_EQ(win32::SetWindowLongW(window.Handle(), win32::GWL_STYLE, 0),
              static_cast<win32::LONG>(RecordingWindow::kCaptionStyle));
}

TEST(WindowTest, FindsWindowsOfThisProcessByClassAndTitle)
{
    RecordingWindow window;
    EXPECT_EQ(win32::FindWindowW(L"RecordingWindow", window.Title().c_str()), window.Handle());
    EXPECT_EQ(win32::FindWindowW(nullptr, window.Title().c_str()), window.Handle());
    EXPECT_EQ(win32::FindWindowW(L"RecordingWindow", L"no such title"), nullptr);
    EXPECT_EQ(win32::FindWindowW(L"OtherClass", window.Title().c_str()), nullptr);
}

TEST(WindowTest, RestoringAMinimisedWindowAsksTheWindowFirst)
{
    RecordingWindow window;
    win32::ShowWindow(window.Handle(), win32::SW_SHOW);
    test::SdlEvents(window.Handle()).Window(SDL_WINDOWEVENT_MINIMIZED);
    RecordingWindow::PumpAll();
    win32::WINDOWPLACEMENT placement{};
    win32::GetWindowPlacement(window.Handle(), &placement);
    EXPECT_EQ(placement.showCmd, static_cast<win32::UINT>(win32::SW_SHOWMINIMIZED));

    window.Answer(win32::WM_QUERYOPEN, 0);
    window.Clear();
    win32::ShowWindow(window.Handle(), win32::SW_RESTORE);
    EXPECT_EQ(window.Messages(), (std::vector<win32::UINT>{win32::WM_QUERYOPEN}));

    window.Answer(win32::WM_QUERYOPEN, std::nullopt);
    window.Clear();
    win32::ShowWindow(window.Handle(), win32::SW_RESTORE);
    EXPECT_EQ(window.Messages(), (std::vector<win32::UINT>{win32::WM_QUERYOPEN, win32::WM_SIZE}));
    EXPECT_EQ(window.Calls()[1].wParam, win32::SIZE_RESTORED);
    win32::GetWindowPlacement(window.Handle(), &placement);
    EXPECT_EQ(placement.showCmd, static_cast<win32::UINT>(win32::SW_SHOWNORMAL));
}

} // namespace
