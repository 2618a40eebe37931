// Preloaded into a program by the start-up benchmark (LD_PRELOAD): notes the moment
// (CLOCK_MONOTONIC, nanoseconds) of each of the program's first presents in the file
// OB_FIRST_PRESENT_FILE names, a line each: the moment, 1 when the frame drew something (a draw
// call since the present before) or 0 when it was only cleared, and the processor time the
// presenting thread (the program's main thread) had used by then (nanoseconds). The first line's
// first number is the first present's moment. Every call goes on to the library's own.
// The draw calls' declarations, those of OpenGL 3 too, come from the system's headers.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace
{

/// Presents noted; later ones are not.
constexpr int kNotedPresents = 16;

bool gDrawn = false;
int gPresents = 0;
std::string gNoted;

/// The library's own function called name, found past this helper.
template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// Adds the present happening now to the notes and rewrites the file.
void NotePresent()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    gNoted += std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) +
              (gDrawn ? " 1 " : " 0 ") +
              std::to_string(static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec) + "\n";
    gDrawn = false;
    const char* path = std::getenv("OB_FIRST_PRESENT_FILE");
    if (path == nullptr)
        return;
    // Written beside and renamed, so that the reader never sees half a line.
    const std::string part = std::string(path) + ".part";
    if (std::FILE* file = std::fopen(part.c_str(), "w"); file != nullptr)
    {
        std::fputs(gNoted.c_str(), file);
        std::fclose(file);
        std::rename(part.c_str(), path);
    }
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    static const auto real = Real<Swap>("SDL_GL_SwapWindow");
    if (gPresents < kNotedPresents)
    {
        ++gPresents;
        NotePresent();
    }
    if (real != nullptr)
        real(window);
}

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    using Draw = void (*)(GLenum, GLint, GLsizei);
    static const auto real = Real<Draw>("glDrawArrays");
    gDrawn = true;
    if (real != nullptr)
        real(mode, first, count);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    using Draw = void (*)(GLenum, GLsizei, GLenum, const void*);
    static const auto real = Real<Draw>("glDrawElements");
    gDrawn = true;
    if (real != nullptr)
        real(mode, count, type, indices);
}

extern "C" void glDrawRangeElementsBaseVertex(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                                              const void* indices, GLint baseVertex)
{
    using Draw = void (*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*, GLint);
    static const auto real = Real<Draw>("glDrawRangeElementsBaseVertex");
    gDrawn = true;
    if (real != nullptr)
        real(mode, start, end, count, type, indices, baseVertex);
}
