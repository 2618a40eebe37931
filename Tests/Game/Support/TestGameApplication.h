#pragma once

#include "Framework/GameApplication.h"

namespace test
{

/// A game application for the game's tests: the recording render, a caption of its own (a
/// window of the same caption would be taken for a running game), nothing to start or update.
/// Made through SetApplicationFactory; MakeDisplay gives it its window, render and frame manager.
class TestGameApplication : public framework::GameApplication
{
public:
    /// The virtual screen of the game: 1024 × 768, up to 1366 wide.
    TestGameApplication();

    /// Nothing to start. Returns 0.
    int StartGame() override { return 0; }
    /// Nothing to update. Returns 0.
    int UpdateGame(float /*dt*/) override { return 0; }

    /// Makes the window, the render and the frame manager; 0, else the failure.
    int MakeDisplay() { return CreateDisplay(); }

    /// Makes the engine's application a test game once it is first asked for (SetApplicationFactory).
    static void Install();
    /// The engine's application (installed first, when it was not), given its display; null,
    /// with a test failure, when the application was made otherwise or the display cannot be made.
    static TestGameApplication* Launch();

protected:
    /// A recording render.
    std::unique_ptr<render::Render> CreateRender() override;
};

} // namespace test
