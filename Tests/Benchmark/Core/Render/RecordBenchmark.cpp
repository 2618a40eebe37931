// Recording alone: a frame of sprites drawn through a drawing context into the command buffer of
// a render without a device (the recording backend of the tests), then dropped unreplayed. Run
// by scripts/bench, not by the tests.

#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kSprites = 5000;

/// kSprites 32 × 32 pictures a frame, each moved to its place; the counter is the time a sprite
/// takes to record.
void BM_RecordSprites(benchmark::State& state)
{
    const test::LogCapture log;
    test::RecordingRender render;
    if (render.Start(800, 600) != OB_OK)
    {
        state.SkipWithError("the recording render did not start");
        return;
    }
    render::Image picture(std::make_unique<test::RecordingTexture>(&render, "sprite", 32, 32));
    for (auto _ : state)
    {
        render.BeginFrame();
        render.BeginScene();
        {
            render::Graphics graphics(&render);
            for (int i = 0; i < kSprites; ++i)
                graphics.DrawImage(&picture).Translate(static_cast<float>(i % 768), static_cast<float>(i % 568));
        }
        render.EndScene();
    }
    state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_RecordSprites)->Unit(benchmark::kMicrosecond);

} // namespace
