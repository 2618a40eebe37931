// A layer tree of the game's screen size drawn through the whole path every frame: 2,000 image
// layers in 4 levels, every one of them moved each frame, walked into a drawing context, then
// replayed on the Direct3D 9 render in a window of the Win32 stand-in and presented. Run by
// scripts/bench (in the offscreen driver), not by the tests.

#include "Core/Layer/ImageLayer.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Tests/Benchmark/SceneBenchmark.h"
#include "Tests/Support/SceneAssets.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WindowRender.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace
{

constexpr unsigned kWidth = 1024;
constexpr unsigned kHeight = 768;
/// Children of each layer of a level, from the root down: 16 + 64 + 320 + 1600 = 2,000 images.
constexpr int kFanOut[] = {16, 4, 5, 5};

/// CPU seconds used so far by the given clock.
double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The render in its window, the assets and the tree.
struct Scene
{
    ~Scene() { root.DeleteChildren(true); }

    /// Opens the window, starts the render, loads the assets into folder (the current folder)
    /// and builds the tree; false when any of it fails.
    bool Start(const test::TempFolder& folder)
    {
        if (screen.Start(kWidth, kHeight) != OB_OK || assets.Load(folder, screen.GetRender()) != OB_OK)
            return false;
        std::vector<layer::Layer*> level = {&root};
        for (const int fanOut : kFanOut)
        {
            std::vector<layer::Layer*> next;
            for (layer::Layer* parent : level)
            {
                for (int i = 0; i < fanOut; ++i)
                {
                    auto* image = new layer::ImageLayer;
                    image->SetImage(assets.GetPicture(), false);
                    parent->AddChild(image);
                    next.push_back(image);
                    images.push_back(image);
                }
            }
            level = next;
        }
        return true;
    }

    /// Moves every layer: the first level over the screen, the others around their parents,
    /// every fourth one turned as well.
    void Move(int frame)
    {
        const float t = static_cast<float>(frame) * 0.01f;
        for (std::size_t i = 0; i < images.size(); ++i)
        {
            const float phase = t + static_cast<float>(i) * 0.37f;
            const bool top = images[i]->GetParent() == &root;
            const float reach = top ? 300.0f : 12.0f;
            const float x = (top ? 500.0f : 0.0f) + reach * std::cos(phase);
            const float y = (top ? 380.0f : 0.0f) + reach * std::sin(phase);
            images[i]->SetPosition({x, y, 0.0f});
            if (i % 4 == 0)
                images[i]->SetRotation(phase);
        }
    }

    // Declared in the order of making: they go in reverse, the render last.
    test::WindowRender screen;
    test::SceneAssets assets;
    layer::Layer root;
    std::vector<layer::ImageLayer*> images;
};

/// Frames of the moving tree; counters: the CPU milliseconds a frame spends in the tree walk
/// (moving every layer and drawing the tree into the context, this thread) and in the whole
/// frame (walk, replay and present, the whole process, the GL driver's threads included).
void RunFrames(benchmark::State& state, Scene& scene)
{
    double walk = 0.0;
    double whole = 0.0;
    int frame = 0;
    OBResultEnum drawn = OB_OK;
    for (auto _ : state)
    {
        const double frameStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double walkStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        scene.Move(frame++);
        const OBResultEnum framed = scene.screen.Frame(
            [&](render::Graphics& graphics)
            {
                drawn = scene.root.Draw(&graphics);
                walk += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - walkStart;
            });
        whole += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - frameStart;
        if (framed != OB_OK || drawn != OB_OK)
        {
            state.SkipWithError("a frame failed");
            return;
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["walk_cpu_ms"] = benchmark::Counter(walk * 1000.0 / frames);
    state.counters["frame_cpu_ms"] = benchmark::Counter(whole * 1000.0 / frames);
    state.counters["layers"] = benchmark::Counter(static_cast<double>(scene.images.size()));
}

void BM_LayerTree(benchmark::State& state)
{
    test::RunScene(state, &RunFrames);
}

BENCHMARK(BM_LayerTree)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
