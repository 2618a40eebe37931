#pragma once

#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <benchmark/benchmark.h>

namespace test
{

/// Runs a benchmark over a Scene in a fresh temporary folder (the current folder meanwhile) with
/// fresh engine services: the scene starts with Start (folder), which makes its window, render and
/// assets, then run measures it. A scene that cannot start skips the benchmark with an error.
template <typename Scene>
void RunScene(benchmark::State& state, void (*run)(benchmark::State&, Scene&))
{
    const TempFolder folder;
    const CurrentDirectoryGuard guard(folder.Path());
    ResetEngine();
    {
        Scene scene;
        if (scene.Start(folder))
            run(state, scene);
        else
            state.SkipWithError("the window, the render or the assets could not be made");
    }
    ResetEngine();
}

} // namespace test
