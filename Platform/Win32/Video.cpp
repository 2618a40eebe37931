#include "Platform/Win32/Video.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace win32::detail
{

namespace
{

enum class VideoState
{
    NotTried,
    Running,
    Failed,
};

VideoState gVideo = VideoState::NotTried;
bool gOpenGl = false;
volatile std::sig_atomic_t gEndAsked = 0;

extern "C" void OnEndSignal(int)
{
    gEndAsked = 1;
}

/// From now on, the first SIGINT or SIGTERM asks the program's windows to close, as a window
/// manager does (TakeEndRequest); a second one ends the process as usual.
void CatchEndSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the second signal finds the default action again
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool IsHeadlessDriver(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool StartVideo()
{
    if (gVideo != VideoState::NotTried)
        return gVideo == VideoState::Running;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "No display: SDL's video cannot start: %s\n", SDL_GetError());
        std::fflush(stderr);
        gVideo = VideoState::Failed;
        return false;
    }
    SDL_StartTextInput();
    CatchEndSignals();
    // Held for the whole process: never unloaded, so no GL window reloads the driver.
    gOpenGl = SDL_GL_LoadLibrary(nullptr) == 0;
    gVideo = VideoState::Running;
    return true;
}

bool TakeEndRequest()
{
    if (gEndAsked == 0)
        return false;
    gEndAsked = 0;
    return true;
}

bool OpenGlAvailable()
{
    return gOpenGl;
}

bool VideoStarted()
{
    return gVideo == VideoState::Running;
}

bool Headless()
{
    if (VideoStarted())
        return IsHeadlessDriver(SDL_GetCurrentVideoDriver());
    return IsHeadlessDriver(std::getenv("SDL_VIDEODRIVER"));
}

} // namespace win32::detail
