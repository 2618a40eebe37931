// The game's board played without drawing: 1,000 random valid moves, each executed to rest
// (collections, falls, refills, a reshuffle when no move is left) at a fixed 1/60 s a frame.
// Prints the CPU time a simulated frame and a whole move take. Run by scripts/bench, not by the
// tests.

#include "Game/Match3/Board/BrannicBoard.h"
#include "Tests/Benchmark/SceneBenchmark.h"
#include "Tests/Game/Support/BoardRig.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace
{

constexpr int kMoves = 1000;
constexpr float kFrameTime = 1.0f / 60.0f;

/// CPU seconds this thread has used so far.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The board with its field, on a recording render.
struct Scene
{
    bool Start(const test::TempFolder& folder)
    {
        rig = std::make_unique<test::BoardRig>(folder);
        return rig->Ready() == OB_OK;
    }

    std::unique_ptr<test::BoardRig> rig;
};

/// kMoves moves to rest; counters: CPU microseconds per simulated frame, CPU milliseconds per
/// move, frames and reshuffles.
void RunMoves(benchmark::State& state, Scene& scene)
{
    test::BoardRig& rig = *scene.rig;
    unsigned seed = 1;
    int frames = 0;
    int reshuffles = 0;
    double cpu = 0.0;
    for (auto _ : state)
    {
        const double start = ThreadCpuSeconds();
        for (int move = 0; move < kMoves;)
        {
            const auto path = rig.FindMove(seed);
            if (path.empty())
            {
                rig.Board().GetReshuffleWave().Start();
                ++reshuffles;
            }
            else
            {
                rig.Play(path);
                ++move;
            }
            if (!rig.Settle(kFrameTime, 10000, &frames))
            {
                state.SkipWithError("the board did not come to rest");
                return;
            }
        }
        cpu += ThreadCpuSeconds() - start;
    }
    const double moves = static_cast<double>(kMoves) * static_cast<double>(state.iterations());
    state.counters["frame_cpu_us"] = benchmark::Counter(cpu * 1e6 / frames);
    state.counters["move_cpu_ms"] = benchmark::Counter(cpu * 1e3 / moves);
    state.counters["frames"] = benchmark::Counter(frames);
    state.counters["reshuffles"] = benchmark::Counter(reshuffles);
}

void BM_BoardMoves(benchmark::State& state)
{
    test::RunScene(state, &RunMoves);
}

BENCHMARK(BM_BoardMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
