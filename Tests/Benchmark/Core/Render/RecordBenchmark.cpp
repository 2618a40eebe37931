// Recording alone: a frame of sprites drawn through a drawing context into the command buffer of
// a render without a device (the recording backend of the tests), then dropped unreplayed. Run
// by scripts/bench, not by the tests.

#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

constexpr int kSprites = 5000;

/// kSprites 32 × 32 pictures a frame, each moved to its place, taking turns over as many
/// textures as the argument (one: every sprite joins the last draw; four: each starts a draw of
/// its own with a texture change); the counter is the time a sprite takes to record.
void BM_RecordSprites(benchmark::State& state)
{
    const test::LogCapture log;
    test::RecordingRender render;
    if (render.Start(800, 600) != OB_OK)
    {
        state.SkipWithError("the recording render did not start");
        return;
    }
    std::vector<std::unique_ptr<render::Image>> pictures;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        pictures.push_back(
            std::make_unique<render::Image>(std::make_unique<test::RecordingTexture>(&render, "sprite", 32, 32)));
    for (auto _ : state)
    {
        render.BeginFrame();
        render.BeginScene();
        {
            render::Graphics graphics(&render);
            for (int i = 0; i < kSprites; ++i)
                graphics.DrawImage(pictures[static_cast<std::size_t>(i) % pictures.size()].get())
                    .Translate(static_cast<float>(i % 768), static_cast<float>(i % 568));
        }
        render.EndScene();
    }
    state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_RecordSprites)->ArgName("textures")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
