// The real game on the generated data set, played by the headless player: a frame in the middle
// of a level (the board in the middle of a move, the panels, the particles, the background) in
// CPU time of the update and of the recording, drawn on the Direct3D 9 stand-in in the offscreen
// driver; and the peak resident memory of ten levels played one after the other in this
// process. Run by scripts/bench, not by the tests.

#include "Core/Input/Win32/InputWin32.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Render.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Shell/App/Game.h"
#include "Tests/Benchmark/SceneBenchmark.h"
#include "Tests/Game/Shell/Support/HeadlessPlayer.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace
{

/// Game time of a measured frame, and of the player's frames.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kPlayerFrameTime = 1.0f / 30.0f;
/// Game time of a frame of the ten levels: every frame is drawn, so they are fewer.
constexpr float kLevelsFrameTime = 1.0f / 15.0f;
/// The level whose frames are measured: the second chapter's first, with figures and bonuses.
constexpr int kFrameLevel = 20;
constexpr int kLevelsPlayed = 10;

/// CPU seconds this thread has used so far.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The value of the line key ("VmHWM:") of /proc/self/status in MiB; 0 without it.
double StatusMiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0.0;
}

/// The game with a window caption of its own (a window of the same caption would be taken for a
/// running game).
class BenchGame : public Game
{
public:
    int LoadSettings() override
    {
        const int result = Game::LoadSettings();
        SetCaption(L"Tamberlit benchmark " + std::to_wstring(::getpid()));
        return result;
    }
};

/// The game started on a copy of the generated data set, its splash passed, and the player.
struct GameScene
{
    ~GameScene()
    {
        player.reset();
        test::ResetEngine();
        test::SetApplicationFactory(nullptr);
    }

    bool Start(const test::TempFolder& folder)
    {
        if (!test::CopyGeneratedData(folder, {"data", "logo"}))
            return false;
        test::SetApplicationFactory([] { return new BenchGame; });
        game = dynamic_cast<Game*>(app::Application::Instance());
        if (game == nullptr)
            return false;
        game->SetArguments({L"--data_path", folder.Path().wstring()});
        if (game->Init() != 0)
            return false;
        player = std::make_unique<test::HeadlessPlayer>(*game, kPlayerFrameTime);
        return player->PassSplash();
    }

    Game* game = nullptr;
    std::unique_ptr<test::HeadlessPlayer> player;
};

/// Frames of the level in the middle of its first move; counters: the CPU milliseconds a frame
/// spends in the update (input, the game, the frames: the field, the board, the effects) and in
/// the recording (the frames drawn into the command buffer), and in the replay and present on
/// the stand-in (this thread; the GL driver's threads are not counted).
void RunFrames(benchmark::State& state, GameScene& scene)
{
    test::HeadlessPlayer::Seed(1);
    scene.player->PlayLevel(kFrameLevel, "mid_move");
    Game& game = *scene.game;
    render::Render& render = *game.GetRender();
    widget::FrameManager& frames = *game.GetFrameManager();
    double update = 0.0;
    double record = 0.0;
    double replay = 0.0;
    for (auto _ : state)
    {
        const double start = ThreadCpuSeconds();
        const bool updated =
            game.GetInput()->Update() == 0 && game.UpdateGame(kFrameTime) == 0 && frames.Tick(kFrameTime) == 0;
        const double updatedAt = ThreadCpuSeconds();
        bool drawn = render.BeginFrame() && render.BeginScene() == OB_OK;
        {
            render::Graphics graphics(&render);
            drawn = drawn && frames.Draw(&graphics) == OB_OK;
        }
        drawn = drawn && render.EndScene() == OB_OK;
        const double recordedAt = ThreadCpuSeconds();
        drawn = drawn && render.Present() == OB_OK && render.ExecuteCommandBuffer() == OB_OK;
        replay += ThreadCpuSeconds() - recordedAt;
        update += updatedAt - start;
        record += recordedAt - updatedAt;
        if (!updated || !drawn)
        {
            state.SkipWithError("a frame of the game failed");
            return;
        }
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["update_cpu_ms"] = benchmark::Counter(update * 1000.0 / count);
    state.counters["record_cpu_ms"] = benchmark::Counter(record * 1000.0 / count);
    state.counters["replay_cpu_ms"] = benchmark::Counter(replay * 1000.0 / count);
}

/// Ten levels (the first ten, seed 1) played to their summaries in this process; counters: the
/// peak resident memory since the game started (MiB; the process's earlier peak is forgotten
/// first), the resident memory after the first level and after the tenth, and how much more the
/// tenth left than the first (growth per level played).
void RunLevels(benchmark::State& state, GameScene& scene)
{
    test::HeadlessPlayer player(*scene.game, kLevelsFrameTime);
    for (auto _ : state)
    {
        double afterFirst = 0.0;
        for (int level = 0; level < kLevelsPlayed; ++level)
        {
            test::HeadlessPlayer::Seed(1);
            if (!player.PlayLevel(level).finished)
            {
                state.SkipWithError("a level did not reach its summary");
                return;
            }
            if (level == 0)
                afterFirst = StatusMiB("VmRSS:");
        }
        state.counters["peak_rss_mib"] = benchmark::Counter(StatusMiB("VmHWM:"));
        state.counters["rss_first_mib"] = benchmark::Counter(afterFirst);
        const double afterTenth = StatusMiB("VmRSS:");
        state.counters["rss_tenth_mib"] = benchmark::Counter(afterTenth);
        state.counters["rss_growth_mib"] = benchmark::Counter(afterTenth - afterFirst);
    }
}

void BM_GameFrame(benchmark::State& state)
{
    test::RunScene(state, &RunFrames);
}

void BM_TenLevelsMemory(benchmark::State& state)
{
    // The peak of this process so far (the benchmarks before) is forgotten.
    std::ofstream("/proc/self/clear_refs") << "5";
    test::RunScene(state, &RunLevels);
}

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenLevelsMemory)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
