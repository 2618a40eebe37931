// The real game on the generated data set, played by the headless player: a frame in the middle
// of a level (the board in the middle of a move, the panels, the particles, the background) in
// CPU time of the update and of the recording, drawn on the Direct3D 9 stand-in in the offscreen
// driver (the game's memory has a program of its own, Tests/Benchmark/Memory). Run by
// scripts/bench, not by the tests.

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
#include <memory>
#include <string>

namespace
{

/// Game time of a measured frame, and of the player's frames.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kPlayerFrameTime = 1.0f / 30.0f;
/// The level whose frames are measured: the second chapter's first, with figures and bonuses.
constexpr int kFrameLevel = 20;

/// CPU seconds this thread has used so far.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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

void BM_GameFrame(benchmark::State& state)
{
    test::RunScene(state, &RunFrames);
}

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

} // namespace
