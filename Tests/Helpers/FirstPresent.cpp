// Preloaded into the game program by the start-up benchmark (LD_PRELOAD): the first frame the
// program presents writes the moment (CLOCK_MONOTONIC, nanoseconds) into the file
// OB_FIRST_PRESENT_FILE names, then every present goes on to SDL's own.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool noted = false;
    if (!noted)
    {
        noted = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (const char* path = std::getenv("OB_FIRST_PRESENT_FILE"); path != nullptr)
        {
            // Written beside and renamed, so that the reader never sees half a number.
            const std::string part = std::string(path) + ".part";
            if (std::FILE* file = std::fopen(part.c_str(), "w"); file != nullptr)
            {
                std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fclose(file);
                std::rename(part.c_str(), path);
            }
        }
    }
    if (real != nullptr)
        real(window);
}
