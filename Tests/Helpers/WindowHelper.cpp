// A program for the window tests that need a process of their own:
//   window_helper second <title>   creates a window with the title; exits with Create's result
//   window_helper x11 <suffix>      runs the main loop with a window under a real X server,
//                                  checks its caption there and closes it the way a window
//                                  manager does; exits with the program's exit code, 3 when the
//                                  caption is wrong
#include "Core/App/Application.h"
#include "Core/App/Window.h"
#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Entry.h"
#include "Platform/Win32/Utf8.h"
#include "Platform/Win32/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

/// Takes no input.
class NoInput : public input::InputListener, public input::CoordConverter
{
public:
    int OnMouseDown(const math::Vector2&, int) override { return 0; }
    int OnMouseUp(const math::Vector2&, int) override { return 0; }
    int OnMouseDoubleClick(const math::Vector2&, int) override { return 0; }
    int OnMouseMove(const math::Vector2&) override { return 0; }
    int OnMouseDrag(const math::Vector2&) override { return 0; }
    int OnMouseWheel(const math::Vector2&, int) override { return 0; }
    int OnMouseLeave(const math::Vector2&) override { return 0; }
    int OnKeyDown(int) override { return 0; }
    int OnKeyUp(int) override { return 0; }
    int OnChar(char16_t) override { return 0; }
    int OnTouchBegin(const input::Touch&) override { return 0; }
    int OnTouchMove(const input::Touch&) override { return 0; }
    int OnTouchEnd(const input::Touch&) override { return 0; }
    int OnTouchCancel(const input::Touch&) override { return 0; }
    math::Vector2 WindowToGame(const math::Vector2& point) override { return point; }
    math::Vector2 ApplyOrientation(const math::Vector2& point, int) override { return point; }
};

NoInput gNoInput;
input::InputWin32 gInput(&gNoInput, &gNoInput);
std::wstring gTitle;
bool gCaptionRight = false;

/// The caption the X server holds for the window (_NET_WM_NAME, UTF-8).
std::string CaptionOnServer(Display* display, ::Window window)
{
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string caption;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &left, &data) ==
            Success &&
        data != nullptr)
        caption.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return caption;
}

/// Sends the close request a window manager sends when its close button is pressed.
void SendCloseRequest(Display* display, ::Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

/// A window that, once it has run a few frames, checks its caption and asks to be closed.
class X11Window : public app::Window
{
public:
    X11Window() : app::Window(&gInput, false, false, true) {}

    int Update(float dt) override
    {
        if (++mFrames == 20)
            CheckAndClose();
        return app::Window::Update(dt);
    }

private:
    void CheckAndClose()
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(win32::detail::GetSdlWindow(GetHandle()), &info) || info.subsystem != SDL_SYSWM_X11)
        {
            std::printf("not an X11 window: %s\n", SDL_GetError());
            return;
        }
        const std::string caption = CaptionOnServer(info.info.x11.display, info.info.x11.window);
        gCaptionRight = caption == win32::detail::EncodeUtf8(gTitle);
        std::printf("caption on the X server: \"%s\"\n", caption.c_str());
        SendCloseRequest(info.info.x11.display, info.info.x11.window);
    }

    int mFrames = 0;
};

/// Creates the window in its initialisation and makes it its child, as the game does.
class X11Application : public app::Application
{
public:
    X11Application() : app::Application(true, false) {}
    ~X11Application() override { delete mWindow; }

    int Init() override
    {
        mWindow = new X11Window();
        if (mWindow->Create(app::WindowPoint{40, 40}, app::WindowWin32::GetWindowSizeForClient({320, 240}),
                            app::WindowSize{320, 240}, true, gTitle) != 0)
            return 1;
        AddChild(mWindow);
        return 0;
    }

private:
    X11Window* mWindow = nullptr;
};

int RunSecondInstance()
{
    app::Window window(&gInput, false, false, true);
    const int result =
        window.Create(app::WindowPoint{0, 0}, app::WindowSize{300, 200}, app::WindowSize{294, 171}, true, gTitle);
    std::printf("Create returned %d\n", result);
    return result;
}

int RunUnderX11(const char* program)
{
    const char* arguments[] = {program};
    win32::SetProcessArguments(1, arguments);
    // However it goes, the helper ends.
    alarm(30);
    const int exitCode = win32::WinMain(nullptr, nullptr, nullptr, 1);
    std::printf("main loop ended with %d\n", exitCode);
    if (!gCaptionRight)
        return 3;
    return exitCode;
}

} // namespace

app::Application* app::CreateApplication()
{
    return new X11Application();
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s second <title> | x11 <suffix>\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (std::strcmp(argv[1], "second") == 0)
    {
        gTitle = win32::detail::DecodeUtf8(argv[2]);
        return RunSecondInstance();
    }
    gTitle = L"X11 window \u00E9 " + win32::detail::DecodeUtf8(argv[2]);
    return RunUnderX11(argv[0]);
}
