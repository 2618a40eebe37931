#include "Core/App/Window.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Platform/Win32/Cursor.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Window.h"
#include "Tests/Support/RecordingInput.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

/// A window that counts its focus changes and may refuse to close.
class CountingWindow : public app::Window
{
public:
    explicit CountingWindow(input::InputWin32* input) : app::Window(input, false, false, true) {}

    bool CanClose() override { return closable; }
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
    void OnCreate() override { ++creations; }

    bool closable = true;
    int activations = 0;
    int deactivations = 0;
    int creations = 0;
};

/// A title no other test process uses.
std::wstring UniqueTitle(const char* name)
{
    return L"Window test " + std::to_wstring(::getpid()) + L" " + std::wstring(name, name + std::strlen(name));
}

/// A created windowed window with a 400 x 300 client area whose top-left corner is at (103, 76).
class WindowWin32Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const app::WindowSize client{400, 300};
        const app::WindowSize outer = app::WindowWin32::GetWindowSizeForClient(client);
        ASSERT_EQ(mWindow->Create(app::WindowPoint{100, 50}, outer, client, true,
                                  UniqueTitle(::testing::UnitTest::GetInstance()->current_test_info()->name())),
                  0);
        mEvents = std::make_unique<test::SdlEvents>(mWindow->GetHandle());
        Drain();
        mListener.Take();
    }

    /// Updates the window until its queue is empty (at most n updates).
    void Drain(int n = 100)
    {
        win32::MSG msg;
        for (int i = 0; i < n && win32::PeekMessageW(&msg, mWindow->GetHandle(), 0, 0, win32::PM_NOREMOVE); ++i)
            mWindow->Update(0.0f);
    }

    /// Lets the 10 ms timer run once.
    void RunTimer()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        Drain();
    }

    test::RecordingListener mListener;
    test::DoublingConverter mConverter;
    input::InputWin32 mInput{&mListener, &mConverter};
    std::unique_ptr<CountingWindow> mWindow = std::make_unique<CountingWindow>(&mInput);
    std::unique_ptr<test::SdlEvents> mEvents;
};

TEST_F(WindowWin32Test, CreationShowsTheWindowWithItsCaptionAndPlacement)
{
    EXPECT_EQ(mWindow->creations, 1);
    SDL_Window* sdl = win32::detail::GetSdlWindow(mWindow->GetHandle());
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_HIDDEN, 0u);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({103, 76, 400, 300}));
    EXPECT_EQ(mWindow->GetWidth(), 406);
    EXPECT_EQ(mWindow->GetHeight(), 329);
    // The object is stored whole with the native window.
    EXPECT_EQ(win32::GetWindowLongPtrW(mWindow->GetHandle(), win32::GWLP_USERDATA),
              reinterpret_cast<win32::LONG_PTR>(static_cast<app::WindowWin32*>(mWindow.get())));
}

TEST_F(WindowWin32Test, ClicksWheelAndKeysReachTheListener)
{
    mEvents->Motion(10, 20);
    mEvents->Button(SDL_BUTTON_LEFT, true, 10, 20);
    mEvents->Button(SDL_BUTTON_LEFT, false, 10, 20);
    mEvents->Button(SDL_BUTTON_LEFT, true, 10, 20, 2);
    mEvents->Button(SDL_BUTTON_LEFT, false, 10, 20, 2);
    mEvents->Button(SDL_BUTTON_RIGHT, true, 30, 40);
    mEvents->Button(SDL_BUTTON_RIGHT, false, 30, 40);
    mEvents->Button(SDL_BUTTON_MIDDLE, true, 30, 40);
    mEvents->Button(SDL_BUTTON_MIDDLE, false, 30, 40);
    mEvents->Wheel(1, 5, 6);
    mEvents->Wheel(-2, 5, 6);
    Drain();
    EXPECT_EQ(mListener.Take(),
              (Calls{"move (21,42)", "down 1 (21,42)", "up 1 (21,42)", "double 1 (21,42)", "up 1 (21,42)",
                     "down 3 (61,82)", "up 3 (61,82)", "wheel 120 (11,14)", "wheel -240 (11,14)"}));

    mEvents->Key(SDL_SCANCODE_A, SDLK_a, true);
    mEvents->Text("a");
    mEvents->Key(SDL_SCANCODE_A, SDLK_a, false);
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    Drain();
    EXPECT_EQ(mListener.Take(), (Calls{"key 97", "char 97", "keyup 97", "key 271", "char 13", "keyup 271"}));
}

TEST_F(WindowWin32Test, AltEnterRequestsASwitchWithoutAKeyEvent)
{
    mEvents->Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    Drain();
    EXPECT_TRUE(mWindow->IsScreenModeSwitchRequested());
    EXPECT_EQ(mListener.Take(), (Calls{"key 0"})) << "Alt itself is a key; Enter is not";
    mWindow->ClearScreenModeSwitchRequest();

    // Alt is no longer taken as held: a second Enter is a plain key.
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    mEvents->Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    mEvents->Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
    Drain();
    EXPECT_FALSE(mWindow->IsScreenModeSwitchRequested());
    EXPECT_EQ(mListener.Take(), (Calls{"keyup 271", "key 271", "keyup 271", "keyup 0"}));
}

TEST_F(WindowWin32Test, LeavingTheClientAreaIsReportedOnceByTheTimer)
{
    mEvents->Motion(10, 20);
    RunTimer();
    EXPECT_TRUE(mWindow->IsMouseInside());
    EXPECT_EQ(mListener.Take(), Calls{"move (21,42)"});

    mEvents->Window(SDL_WINDOWEVENT_LEAVE);
    RunTimer();
    EXPECT_FALSE(mWindow->IsMouseInside());
    EXPECT_EQ(mListener.Take(), (Calls{"move (21,42)", "leave (21,42)"}));
    RunTimer();
    EXPECT_TRUE(mListener.Take().empty()) << "however long the cursor stays outside";

    // Coming back is reported by the next real move only.
    mEvents->Window(SDL_WINDOWEVENT_ENTER);
    RunTimer();
    EXPECT_TRUE(mListener.Take().empty());
    mEvents->Motion(11, 20);
    RunTimer();
    EXPECT_EQ(mListener.Take(), Calls{"move (23,42)"});
    // A move beyond the client area is outside too.
    mEvents->Motion(400, 20);
    RunTimer();
    EXPECT_EQ(mListener.Take(), (Calls{"move (801,42)", "move (801,42)", "leave (801,42)"}));
}

TEST_F(WindowWin32Test, TheGamesCursorReplacesTheSystemCursorOverTheClientArea)
{
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    mEvents->Motion(10, 20);
    RunTimer();
    mWindow->ShowSystemCursor(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // Outside the client area of a windowed window the system cursor is back.
    mEvents->Window(SDL_WINDOWEVENT_LEAVE);
    RunTimer();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    mEvents->Motion(10, 20);
    RunTimer();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    mWindow->ShowSystemCursor(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    const math::Vector2& cursor = mWindow->GetCursorPosition();
    EXPECT_EQ(cursor.x, 10.0f);
    EXPECT_EQ(cursor.y, 20.0f);
}

TEST_F(WindowWin32Test, ActivationAndMinimisingChangeTheFocusOnce)
{
    const struct
    {
        Uint8 event;
        bool focused;
        int activations;
        int deactivations;
    } steps[] = {
        {SDL_WINDOWEVENT_MINIMIZED, false, 0, 1},   {SDL_WINDOWEVENT_MINIMIZED, false, 0, 1},
        {SDL_WINDOWEVENT_RESTORED, true, 1, 1},     {SDL_WINDOWEVENT_FOCUS_LOST, false, 1, 2},
        {SDL_WINDOWEVENT_MINIMIZED, false, 1, 2},   {SDL_WINDOWEVENT_RESTORED, false, 1, 2},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, 2, 2},
    };
    for (const auto& step : steps)
    {
        mEvents->Window(step.event);
        Drain();
        EXPECT_EQ(mWindow->IsFocused(), step.focused) << int(step.event);
        EXPECT_EQ(mWindow->activations, step.activations) << int(step.event);
        EXPECT_EQ(mWindow->deactivations, step.deactivations) << int(step.event);
    }
}

TEST_F(WindowWin32Test, MovesInNormalPlacementBecomeTheWindowedPosition)
{
    mEvents->Window(SDL_WINDOWEVENT_MOVED, 203, 126);
    Drain();
    EXPECT_EQ(mWindow->GetWindowedPosition().x, 200);
    EXPECT_EQ(mWindow->GetWindowedPosition().y, 100);
    mEvents->Window(SDL_WINDOWEVENT_MINIMIZED);
    mEvents->Window(SDL_WINDOWEVENT_MOVED, -32000, -32000);
    Drain();
    EXPECT_EQ(mWindow->GetWindowedPosition().x, 200) << "a minimised window's moves do not count";
}

TEST_F(WindowWin32Test, ScreenModeSwitchGoesFullScreenAndBackToTheWindowedPosition)
{
    SDL_Window* sdl = win32::detail::GetSdlWindow(mWindow->GetHandle());
    ASSERT_EQ(mWindow->SwitchScreenMode(app::WindowSize{1024, 768}, false), 0);
    EXPECT_FALSE(mWindow->IsWindowed());
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_EQ(mWindow->GetWidth(), 1024);
    Drain();
    EXPECT_EQ(mWindow->GetWindowedPosition().x, 100) << "full-screen moves leave the windowed position alone";

    ASSERT_EQ(mWindow->SwitchScreenMode(app::WindowSize{406, 329}, true), 0);
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({103, 76, 400, 300}));
    EXPECT_EQ(mWindow->GetClientSize().width, 400);

    ASSERT_EQ(mWindow->SetWindowedSize(app::WindowSize{506, 429}), 0);
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({500, 400}));
    EXPECT_EQ(mWindow->GetHeight(), 429);
}

TEST_F(WindowWin32Test, CloseRequestsFinishTheWindowInTwoSteps)
{
    for (const bool altF4 : {true, false})
    {
        auto window = std::make_unique<CountingWindow>(&mInput);
        ASSERT_EQ(window->Create(app::WindowPoint{0, 0}, app::WindowSize{300, 200}, app::WindowSize{294, 171}, true,
                                 UniqueTitle(altF4 ? "Alt+F4" : "close button")),
                  0);
        test::SdlEvents events(window->GetHandle());
        const win32::HWND handle = window->GetHandle();
        window->closable = false;
        events.Window(SDL_WINDOWEVENT_CLOSE);
        for (int i = 0; i < 5; ++i)
            window->Update(0.0f);
        EXPECT_FALSE(window->IsFinishing()) << "the window refused";

        window->closable = true;
        if (altF4)
        {
            events.Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
            events.Key(SDL_SCANCODE_F4, SDLK_F4, true);
        }
        else
        {
            events.Window(SDL_WINDOWEVENT_CLOSE);
        }
        for (int i = 0; i < 10 && !window->IsFinishing(); ++i)
            window->Update(0.0f);
        ASSERT_TRUE(window->IsFinishing());
        EXPECT_FALSE(window->IsDone()) << "done only once the native window is gone";
        EXPECT_NE(win32::detail::GetSdlWindow(handle), nullptr);
        window->Update(0.0f);
        EXPECT_TRUE(window->IsDone());
        EXPECT_EQ(win32::detail::GetSdlWindow(handle), nullptr);
        window->Finish();
        window->Update(0.0f);
        if (altF4)
        {
            mEvents->Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
            mEvents->Key(SDL_SCANCODE_F4, SDLK_F4, false);
            Drain();
            mListener.Take();
        }
    }
}

TEST_F(WindowWin32Test, DeletingTheWindowDestroysItsNativeWindow)
{
    const win32::HWND handle = mWindow->GetHandle();
    mWindow.reset();
    EXPECT_EQ(win32::detail::GetSdlWindow(handle), nullptr);
    win32::MSG msg;
    EXPECT_FALSE(win32::PeekMessageW(&msg, handle, 0, 0, win32::PM_REMOVE));
}

TEST_F(WindowWin32Test, ASecondWindowOfTheSameTitleRestoresTheFirst)
{
    mEvents->Window(SDL_WINDOWEVENT_MINIMIZED);
    Drain();
    ASSERT_TRUE(mWindow->IsMinimised());
    CountingWindow second(&mInput);
    const std::wstring title = UniqueTitle(::testing::UnitTest::GetInstance()->current_test_info()->name());
    EXPECT_EQ(second.Create(app::WindowPoint{0, 0}, app::WindowSize{300, 200}, app::WindowSize{294, 171}, true, title),
              1);
    EXPECT_EQ(second.GetHandle(), nullptr);
    EXPECT_FALSE(mWindow->IsMinimised());
    EXPECT_EQ(mWindow->activations, 1);
}

} // namespace
