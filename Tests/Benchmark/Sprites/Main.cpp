// The sprite comparison: the scenes of SpriteScene (on whole pixels, at sub-pixel positions,
// turned and scaled) drawn by the engine, by SDL_Renderer and by a minimal raw OpenGL loop, each
// in a window of its own, in interleaved rounds; it prints the median frame times, how many
// times faster the engine is than each peer with the spread over the rounds, the draws a frame,
// the engine's frame in parts and the memory. Run by scripts/bench (in the offscreen driver), not by the tests.
//
// ob_sprite_benchmark [--rounds N] [--frames N] [--warmup N] [--scene TEXT]

#include "Tests/Benchmark/ProcessStatus.h"
#include "Tests/Benchmark/Sprites/EngineSprites.h"
#include "Tests/Benchmark/Sprites/FrameStats.h"
#include "Tests/Benchmark/Sprites/GlSprites.h"
#include "Tests/Benchmark/Sprites/SdlSprites.h"
#include "Tests/Support/TestApplication.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using bench::FrameStats;
using bench::SpriteRenderer;
using bench::SpriteScene;

/// What the command line asks for.
struct Options
{
    int rounds = 5;    ///< rounds of every renderer in turn
    int frames = 60;   ///< frames a renderer draws in a round
    int warmup = 20;   ///< frames a renderer draws before the first round of a scene
    std::string scene; ///< only scenes whose name holds this
};

/// Reads the options; false, with the usage on stderr, for anything else.
bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--scene" && hasValue)
            options.scene = argv[++i];
        else if ((name == "--rounds" || name == "--frames" || name == "--warmup") && hasValue)
        {
            const int value = std::atoi(argv[++i]);
            if (value < 0 || (value == 0 && name != "--warmup"))
                return false;
            (name == "--rounds" ? options.rounds : name == "--frames" ? options.frames : options.warmup) = value;
        }
        else
        {
            std::cerr << "usage: " << argv[0] << " [--rounds N] [--frames N] [--warmup N] [--scene TEXT]\n";
            return false;
        }
    }
    return true;
}

/// One renderer with what it measured of the current scene.
struct Entry
{
    SpriteRenderer* renderer;
    FrameStats stats;
    int draws = -1;
    double startMegabytes = 0.0;      ///< resident memory its start added
    std::vector<double> roundMedians; ///< the median frame of each round of the current scene
};

/// Draws frames of scene with entry's renderer, from frame number first; false when one fails.
bool DrawFrames(Entry& entry, const SpriteScene& scene, int first, int count, bool measured)
{
    for (int frame = first; frame < first + count; ++frame)
    {
        bench::FrameTime time;
        const double cpu = bench::ThreadMilliseconds();
        const double cpuAll = bench::ProcessMilliseconds();
        if (!entry.renderer->Frame(scene.Frame(frame), time))
            return false;
        time.cpu = bench::ThreadMilliseconds() - cpu;
        time.cpuAll = bench::ProcessMilliseconds() - cpuAll;
        if (measured)
            entry.stats.Add(time);
    }
    entry.draws = entry.renderer->DrawsPerFrame();
    return true;
}

/// Measures scene with every renderer: warm-up, then rounds in which each renderer draws its
/// frames in turn, the order turning a step every round. False when anything fails.
bool Measure(std::vector<Entry>& entries, const SpriteScene& scene, const Options& options)
{
    for (Entry& entry : entries)
    {
        entry.stats = FrameStats();
        entry.roundMedians.clear();
        if (!entry.renderer->Load(scene) || !DrawFrames(entry, scene, 0, options.warmup, false))
            return false;
    }
    for (int round = 0; round < options.rounds; ++round)
    {
        for (std::size_t step = 0; step < entries.size(); ++step)
        {
            Entry& entry = entries[(step + static_cast<std::size_t>(round)) % entries.size()];
            const std::size_t first = entry.stats.Count();
            if (!DrawFrames(entry, scene, round * options.frames, options.frames, true))
                return false;
            entry.roundMedians.push_back(entry.stats.MedianTotalFrom(first));
        }
    }
    return true;
}

/// How many times faster than SDL_Renderer and than the raw loop the engine is to be in every
/// scene.
constexpr double kTargetAgainstSdl = 1.1;
/// See kTargetAgainstSdl.
constexpr double kTargetAgainstRaw = 1.0;

std::string Draws(int draws)
{
    return draws < 0 ? "-" : std::to_string(draws);
}

/// How many times faster the engine is than a peer (higher is faster): the ratio of the median
/// frames over all rounds, and the lowest and highest ratio of one round's medians.
struct Ratio
{
    double median = 0.0;
    double low = 0.0;
    double high = 0.0;
};

Ratio EngineAgainst(const Entry& engine, const Entry& peer)
{
    Ratio ratio{peer.stats.MedianTotal() / engine.stats.MedianTotal(), 1e9, 0.0};
    for (std::size_t round = 0; round < engine.roundMedians.size() && round < peer.roundMedians.size(); ++round)
    {
        const double value = peer.roundMedians[round] / engine.roundMedians[round];
        ratio.low = std::min(ratio.low, value);
        ratio.high = std::max(ratio.high, value);
    }
    return ratio;
}

/// The ratio against its target: "1.23 (1.10-1.31) ok".
std::string Against(const Ratio& ratio, double target)
{
    char text[64];
    std::snprintf(text, sizeof text, "%5.2f (%4.2f-%4.2f) %-5s", ratio.median, ratio.low, ratio.high,
                  ratio.median >= target ? "ok" : "SHORT");
    return text;
}

/// One line of the table of frame times.
void PrintTimes(const SpriteScene& scene, const std::vector<Entry>& entries)
{
    std::printf("%-32s %7.2f %7.2f %7.2f   %s   %s   %s / %s / %s   %s\n", scene.Name().c_str(),
                entries[0].stats.MedianTotal(), entries[1].stats.MedianTotal(), entries[2].stats.MedianTotal(),
                Against(EngineAgainst(entries[0], entries[1]), kTargetAgainstSdl).c_str(),
                Against(EngineAgainst(entries[0], entries[2]), kTargetAgainstRaw).c_str(),
                Draws(entries[0].draws).c_str(), Draws(entries[1].draws).c_str(), Draws(entries[2].draws).c_str(),
                test::LoadAverages().c_str());
}

/// One line of the table of the engine's frame parts and the drawing threads' processor times.
void PrintParts(const SpriteScene& scene, const std::vector<FrameStats>& stats)
{
    const bench::FrameTime parts = stats[0].MedianParts();
    const bench::FrameTime sdl = stats[1].MedianParts();
    const bench::FrameTime raw = stats[2].MedianParts();
    std::printf("%-32s %8.3f %8.1f %8.3f %8.3f   %5.2f %5.2f %5.2f   %6.2f %6.2f %6.2f\n", scene.Name().c_str(),
                parts.record, parts.record * 1e6 / static_cast<double>(scene.Count()), parts.replay, parts.present,
                parts.cpu, sdl.cpu, raw.cpu, parts.cpuAll, sdl.cpuAll, raw.cpuAll);
}

/// A started renderer of kind R, with the resident memory its start added; null when it did
/// not start.
template <typename R>
std::unique_ptr<R> Start(double& megabytes)
{
    const double before = bench::MemoryMegabytes();
    auto renderer = std::make_unique<R>();
    megabytes = bench::MemoryMegabytes() - before;
    return renderer->Started() ? std::move(renderer) : nullptr;
}

/// Loads the OpenGL driver with a context of its own, made and dropped, so that the memory of
/// the driver itself is counted to none of the renderers.
void LoadOpenGlDriver()
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("OpenGL", 0, 0, 16, 16, static_cast<Uint32>(SDL_WINDOW_OPENGL) | SDL_WINDOW_HIDDEN);
    if (window != nullptr)
    {
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (context != nullptr)
            SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
}

int Run(const Options& options)
{
    LoadOpenGlDriver();
    double engineMegabytes = 0.0, sdlMegabytes = 0.0, rawMegabytes = 0.0;
    const std::unique_ptr<bench::EngineSprites> engine = Start<bench::EngineSprites>(engineMegabytes);
    const std::unique_ptr<bench::SdlSprites> sdl = Start<bench::SdlSprites>(sdlMegabytes);
    const std::unique_ptr<bench::GlSprites> raw = Start<bench::GlSprites>(rawMegabytes);
    if (!engine || !sdl || !raw)
        return 1;
    std::vector<Entry> entries = {{engine.get(), {}, -1, engineMegabytes, {}},
                                  {sdl.get(), {}, -1, sdlMegabytes, {}},
                                  {raw.get(), {}, -1, rawMegabytes, {}}};

    std::printf("Sprites in %d x %d windows, alpha-blended, linearly filtered. Medians of %d interleaved rounds of %d "
                "frames, each frame timed to after present and glFinish (ms). Load averages: %s\n\n",
                bench::kWindowWidth, bench::kWindowHeight, options.rounds, options.frames,
                test::LoadAverages().c_str());
    std::printf("Engine vs a peer = the peer's median frame / the engine's (higher is faster), with the lowest and "
                "highest of the rounds; targets: >= %.2f vs SDL, >= %.2f vs raw GL.\n\n",
                kTargetAgainstSdl, kTargetAgainstRaw);
    std::printf("%-32s %7s %7s %7s   %-24s   %-24s   %-6s   %s\n", "scene", "engine", "SDL", "raw GL", "engine vs SDL",
                "engine vs raw GL", "draws", "load averages");
    std::vector<std::pair<SpriteScene, std::vector<FrameStats>>> parts;
    for (const SpriteScene& scene : SpriteScene::All())
    {
        if (scene.Name().find(options.scene) == std::string::npos)
            continue;
        if (!Measure(entries, scene, options))
        {
            std::fprintf(stderr, "%s: a renderer failed\n", scene.Name().c_str());
            return 1;
        }
        PrintTimes(scene, entries);
        parts.emplace_back(scene, std::vector<FrameStats>{entries[0].stats, entries[1].stats, entries[2].stats});
    }

    std::printf("\nThe engine's frame in parts; the processor time of the drawing thread and of all threads "
                "(OpenGL's rasterizers too), engine / SDL / raw (medians, ms)\n%-32s %8s %8s %8s %8s   %-17s   %s\n",
                "scene", "record", "ns/sprite", "replay", "present", "drawing thread", "all threads");
    for (const auto& [scene, stats] : parts)
        PrintParts(scene, stats);
    std::printf("\nMemory: the process's peak %.1f MB; resident memory each start added: engine %.1f MB, SDL %.1f MB, "
                "raw GL %.1f MB. Load averages at the end: %s\n",
                bench::PeakMemoryMegabytes(), entries[0].startMegabytes, entries[1].startMegabytes,
                entries[2].startMegabytes, test::LoadAverages().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options))
        return 2;
    test::ResetEngine();
    const int result = Run(options);
    test::ResetEngine();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
