// The floor the game is measured against: a bare SDL window with the OpenGL set-up of the game's
// device (a hidden window of the game's size with an 8-bit alpha channel and a D24S8 depth
// buffer, a 3.3 core context, double-buffered), shown, cleared and presented, and nothing else.
// The start-up benchmark starts it beside the game (its first present is noted as the game's
// is); with --frames N it presents N frames and prints its peak resident memory, and its resident
// memory at the end, anonymous and of files (the libraries). Run by
// scripts/bench, not by the tests.
//
// ob_bare_window [--frames N]   (without --frames it presents until it is killed or closed)

#include "Tests/Benchmark/ProcessStatus.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

/// The window and its context, released in the reverse order.
class BareWindow
{
public:
    ~BareWindow()
    {
        if (mContext != nullptr)
            SDL_GL_DeleteContext(mContext);
        if (mWindow != nullptr)
            SDL_DestroyWindow(mWindow);
        SDL_Quit();
    }

    bool Open()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
            return Fail("SDL's video or OpenGL cannot start");
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        mWindow = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (mWindow == nullptr)
            return Fail("the window cannot be created");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        mContext = SDL_GL_CreateContext(mWindow);
        if (mContext == nullptr)
            return Fail("no OpenGL 3.3 core context");
        SDL_GL_SetSwapInterval(1);
        const char* driver = SDL_GetCurrentVideoDriver();
        mHeadless = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
        SDL_ShowWindow(mWindow);
        return true;
    }

    /// Clears and presents a frame; false once the window is closed.
    bool Present()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
            if (event.type == SDL_QUIT)
                return false;
        }
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // As the game's device does where nothing is shown: a swap there neither flushes nor waits.
        if (mHeadless)
            glFinish();
        SDL_GL_SwapWindow(mWindow);
        return true;
    }

private:
    static bool Fail(const char* what)
    {
        std::fprintf(stderr, "ob_bare_window: %s: %s\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    bool mHeadless = false;
};

} // namespace

int main(int argc, char** argv)
{
    long frames = -1;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0)
        frames = std::strtol(argv[2], nullptr, 10);
    else if (argc != 1)
    {
        std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
        return 2;
    }
    BareWindow window;
    if (!window.Open())
        return 1;
    for (long frame = 0; frames < 0 || frame < frames; ++frame)
    {
        if (!window.Present())
            break;
    }
    if (frames >= 0)
    {
        std::printf("peak_rss_mib %.1f\n", test::StatusMiB("VmHWM:"));
        std::printf("end_anon %.1f\nend_file %.1f\n", test::StatusMiB("RssAnon:"), test::StatusMiB("RssFile:"));
    }
    return 0;
}
