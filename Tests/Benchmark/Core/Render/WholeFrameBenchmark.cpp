// Whole frames of the game's screen size through the whole path: recorded through a drawing
// context, replayed on the Direct3D 9 render in a window of the Win32 stand-in and presented.
// Run by scripts/bench (in the offscreen driver), not by the tests.

#include "Core/Math/Color.h"
#include "Core/Math/Transform.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"
#include "Tests/Benchmark/SceneBenchmark.h"
#include "Tests/Support/SceneAssets.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WindowRender.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr unsigned kWidth = 1024;
constexpr unsigned kHeight = 768;
constexpr int kImages = 2000;
constexpr int kTextLines = 200;
constexpr int kEffects = 20;
constexpr double kEffectAge = 1.0; // ten sparks and ten glows an effect

const std::wstring kLine = L"ABBA BAAB AB BA ABBA BAAB";

/// The render in its window, the assets, and what the frames draw besides.
struct Scene
{
    /// Opens the window, starts the render and loads the assets into folder (the current
    /// folder); false when any of it fails.
    bool Start(const test::TempFolder& folder)
    {
        if (screen.Start(kWidth, kHeight) != OB_OK || assets.Load(folder, screen.GetRender()) != OB_OK)
            return false;
        for (int i = 0; i < kEffects; ++i)
        {
            const float x = 40.0f + static_cast<float>(i % 5) * 200.0f;
            const float y = 100.0f + static_cast<float>(i / 5) * 180.0f;
            effects.push_back(test::SceneAssets::CreateSparks(x, y, kEffectAge));
            if (!effects.back())
                return false;
        }
        lines.resize(kTextLines);
        for (int i = 0; i < kTextLines; ++i)
            lines[i].Translate(static_cast<float>(i % 4) * 256.0f, static_cast<float>(i / 4) * 15.0f, 0.0f);
        return true;
    }

    /// The frame: kImages pictures (moved, turned or doubled by turns), kTextLines lines of
    /// text and kEffects effects.
    void Draw(render::Graphics& graphics)
    {
        graphics.Clear(render::CLEAR_TARGET, math::Color(0.25f, 0.25f, 0.25f, 1.0f), 1.0f, 0);
        render::Image* picture = assets.GetPicture();
        for (int i = 0; i < kImages; ++i)
        {
            const auto x = static_cast<float>((i * 37) % (kWidth - 16));
            const auto y = static_cast<float>((i * 53) % (kHeight - 16));
            if (i % 3 == 0)
                graphics.DrawImage(picture).Translate(x, y);
            else if (i % 3 == 1)
                graphics.DrawImage(picture).Rotate(static_cast<float>(i) * 0.1f).Translate(x + 8.0f, y + 8.0f);
            else
                graphics.DrawImage(picture).Scale(2.0f, 2.0f).Translate(x, y);
        }
        graphics.SetFont(assets.GetFont());
        for (const math::Transform& line : lines)
        {
            graphics.SetTransform(&line);
            graphics.DrawText(kLine);
        }
        graphics.SetTransform(nullptr);
        for (const std::unique_ptr<render::ParticleEmitter>& effect : effects)
            graphics.DrawParticles(effect.get());
    }

    // Declared in the order of making: they go in reverse, the render last.
    test::WindowRender screen;
    test::SceneAssets assets;
    std::vector<std::unique_ptr<render::ParticleEmitter>> effects;
    std::vector<math::Transform> lines;
};

/// The processor time of every thread of the process so far (OpenGL's rasterizers too), in ms.
double ProcessMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Frames of Scene, each recorded, replayed and presented; counters: frames a second, the bytes
/// a frame records into the command buffer and the processor time a frame takes in every thread
/// (which a busy machine disturbs less than the clock).
void RunFrames(benchmark::State& state, Scene& scene)
{
    unsigned recorded = 0;
    const auto draw = [&scene](render::Graphics& graphics) { scene.Draw(graphics); };
    const double start = ProcessMilliseconds();
    for (auto _ : state)
    {
        if (scene.screen.Frame(draw, &recorded) != OB_OK)
        {
            state.SkipWithError("a frame failed");
            return;
        }
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["command_bytes"] = benchmark::Counter(static_cast<double>(recorded));
    state.counters["all_threads_ms"] = benchmark::Counter((ProcessMilliseconds() - start) / frames);
}

void BM_WholeFrame(benchmark::State& state)
{
    test::RunScene(state, &RunFrames);
}

BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
