#include "Tests/Benchmark/Frame/FrameClock.h"

#include "Core/Base/Result.h"
#include "Tests/Benchmark/ProcessStatus.h"

#include <ctime>

namespace render
{
class Render;
}

// The linker's names of the wrapped calls, render::Render::BeginScene and
// render::Render::ExecuteCommandBuffer: the engine's calls reach the __wrap_ functions, which
// reach the engine's own through __real_.
extern "C"
{
    OBResultEnum __real__ZN6render6Render10BeginSceneEv(render::Render* self); // NOLINT(readability-identifier-naming)
    OBResultEnum __real__ZN6render6Render20ExecuteCommandBufferEv(             // NOLINT(readability-identifier-naming)
        render::Render* self);
    OBResultEnum __wrap__ZN6render6Render10BeginSceneEv(render::Render* self); // NOLINT(readability-identifier-naming)
    OBResultEnum __wrap__ZN6render6Render20ExecuteCommandBufferEv(             // NOLINT(readability-identifier-naming)
        render::Render* self);
}

namespace bench
{

namespace
{

/// Where the frame being measured stands.
struct Clock
{
    bool running = false;   ///< between Start and Stop
    bool recording = false; ///< the frame's first scene has begun
    double start = 0.0;     ///< thread milliseconds at Start
    double recordStart = 0.0;
    double replay = 0.0; ///< milliseconds of replay so far
    double began = 0.0;  ///< monotonic milliseconds at Start
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

} // namespace

double ThreadMilliseconds()
{
    return test::ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double MonotonicMilliseconds()
{
    return test::ClockMilliseconds(CLOCK_MONOTONIC);
}

void FrameClock::Start()
{
    Clock& clock = TheClock();
    clock = Clock();
    clock.running = true;
    clock.began = MonotonicMilliseconds();
    clock.start = ThreadMilliseconds();
}

FrameParts FrameClock::Stop()
{
    const double end = ThreadMilliseconds();
    Clock& clock = TheClock();
    FrameParts parts;
    // A frame that drew nothing (a lost device) was all update.
    const double recordStart = clock.recording ? clock.recordStart : end;
    parts.update = recordStart - clock.start;
    parts.replay = clock.replay;
    parts.record = end - recordStart - clock.replay;
    parts.began = clock.began;
    parts.ended = MonotonicMilliseconds();
    clock.running = false;
    return parts;
}

} // namespace bench

OBResultEnum __wrap__ZN6render6Render10BeginSceneEv(render::Render* self)
{
    bench::Clock& clock = bench::TheClock();
    if (clock.running && !clock.recording)
    {
        clock.recording = true;
        clock.recordStart = bench::ThreadMilliseconds();
    }
    return __real__ZN6render6Render10BeginSceneEv(self);
}

OBResultEnum __wrap__ZN6render6Render20ExecuteCommandBufferEv(render::Render* self)
{
    const double start = bench::ThreadMilliseconds();
    const OBResultEnum result = __real__ZN6render6Render20ExecuteCommandBufferEv(self);
    bench::TheClock().replay += bench::ThreadMilliseconds() - start;
    return result;
}
