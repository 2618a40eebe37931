// Every test program runs headless: SDL's offscreen video driver (real OpenGL through Mesa,
// no display) and its dummy audio driver, unless the caller chose drivers of its own (a test
// that starts a helper under a real X server sets them for that process).
#include <cstdlib>

namespace
{

struct HeadlessDrivers
{
    HeadlessDrivers()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessDrivers gHeadlessDrivers;

} // namespace
