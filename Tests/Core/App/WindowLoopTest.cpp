#include "Core/App/Application.h"
#include "Core/App/Window.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Entry.h"
#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Window.h"
#include "Tests/Support/RecordingInput.h"
#include "Tests/Support/SdlEvents.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace
{

/// A window that, in a given frame, is asked to close the way the user would.
class ClosingWindow : public app::Window
{
public:
    ClosingWindow(input::InputWin32* input, bool altF4) : app::Window(input, false, false, true), mAltF4(altF4) {}

    int Update(float dt) override
    {
        if (++frames == 3)
            RequestClose();
        return app::Window::Update(dt);
    }

    int frames = 0;

private:
    void RequestClose()
    {
        test::SdlEvents events(GetHandle());
        if (!mAltF4)
        {
            events.Window(SDL_WINDOWEVENT_CLOSE);
            return;
        }
        events.Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
        events.Key(SDL_SCANCODE_F4, SDLK_F4, true);
    }

    bool mAltF4;
};

/// An application whose initialisation creates the window and makes it its child.
class WindowedApplication : public app::Application
{
public:
    WindowedApplication(bool altF4) : app::Application(true, false), window(&input, altF4) {}

    int Init() override
    {
        const std::wstring title = L"Main loop test " + std::to_wstring(::getpid());
        if (window.Create(app::WindowPoint{10, 10}, app::WindowSize{326, 229}, app::WindowSize{320, 200}, true,
                          title) != 0)
            return 1;
        AddChild(&window);
        return 0;
    }

    int Update(float dt) override
    {
        ++updates;
        return app::Application::Update(dt);
    }

    test::RecordingListener listener;
    test::DoublingConverter converter;
    input::InputWin32 input{&listener, &converter};
    ClosingWindow window;
    int updates = 0;
};

class WindowLoopTest : public ::testing::Test
{
protected:
    void SetUp() override { test::ResetEngine(); }
    void TearDown() override
    {
        test::SetApplicationFactory({});
        test::ResetEngine();
    }
};

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheMainLoopAndTheProgramWithZero)
{
    for (const bool altF4 : {false, true})
    {
        test::ResetEngine();
        WindowedApplication* application = new WindowedApplication(altF4);
        test::SetApplicationFactory([application] { return application; });
        const char* argv[] = {"program"};
        win32::SetProcessArguments(1, argv);

        EXPECT_EQ(win32::WinMain(nullptr, nullptr, nullptr, 1), 0);
        EXPECT_TRUE(application->window.IsDone());
        EXPECT_TRUE(application->HasNoChildren());
        EXPECT_EQ(win32::detail::GetSdlWindow(application->window.GetHandle()), nullptr);
        // Frame 3 asks to close, a later one finishes the window, the next destroys it and
        // the pass after that drops it from the application's children: a handful of frames.
        EXPECT_LT(application->window.frames, 12) << (altF4 ? "Alt+F4" : "close button");
        EXPECT_GT(application->updates, application->window.frames);
        if (altF4)
        {
            // The keys are let go after their window has gone: they are up all the same.
            test::SdlEvents().Key(SDL_SCANCODE_F4, SDLK_F4, false);
            test::SdlEvents().Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
            win32::MSG msg;
            EXPECT_FALSE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE));
            win32::BYTE keys[256];
            win32::GetKeyboardState(keys);
            EXPECT_EQ(keys[win32::VK_MENU], 0);
            EXPECT_EQ(keys[win32::VK_F4], 0);
        }
    }
}

/// The helper program's path and a command line for it.
std::string HelperCommand(const std::string& arguments)
{
    return std::string(OB_WINDOW_HELPER) + " " + arguments;
}

/// Runs a shell command; its exit code, with what it printed.
int RunCommand(const std::string& command, std::string& output)
{
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        output += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowProcessTest, ASecondProcessRestoresTheFirstWindowAndGetsOne)
{
    test::RecordingListener listener;
    test::DoublingConverter converter;
    input::InputWin32 input(&listener, &converter);
    app::Window window(&input, false, false, true);
    const std::string title = "Second process test " + std::to_string(::getpid());
    ASSERT_EQ(window.Create(app::WindowPoint{0, 0}, app::WindowSize{300, 200}, app::WindowSize{294, 171}, true,
                            std::wstring(title.begin(), title.end())),
              0);
    test::SdlEvents(window.GetHandle()).Window(SDL_WINDOWEVENT_MINIMIZED);
    for (int i = 0; i < 10; ++i)
        window.Update(0.0f);
    ASSERT_TRUE(window.IsMinimised());

    std::string output;
    EXPECT_EQ(RunCommand(HelperCommand("second '" + title + "'"), output), 1) << output;
    EXPECT_NE(output.find("Create returned 1"), std::string::npos) << output;

    // The request waits for the first window's next look at its messages.
    for (int i = 0; i < 10 && window.IsMinimised(); ++i)
        window.Update(0.0f);
    EXPECT_FALSE(window.IsMinimised()) << "the first window is restored and raised";
    EXPECT_TRUE(window.IsFocused());

    // Another title is another program: that one gets its window.
    output.clear();
    EXPECT_EQ(RunCommand(HelperCommand("second '" + title + " 2'"), output), 0) << output;
}

/// True when a program of that name is on the PATH.
bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

TEST(WindowProcessTest, UnderARealXServerTheWindowShowsItsCaptionAndClosesOnRequest)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no X server to open a window on";
    const std::string command = "SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" OB_LSAN_SUPPRESSIONS
                                " xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                HelperCommand("x11 " + std::to_string(::getpid()));
    std::string output;
    EXPECT_EQ(RunCommand(command, output), 0) << output;
    EXPECT_NE(output.find("caption on the X server: \"X11 window \xC3\xA9 "), std::string::npos) << output;
    EXPECT_NE(output.find("main loop ended with 0"), std::string::npos) << output;
}

} // namespace
