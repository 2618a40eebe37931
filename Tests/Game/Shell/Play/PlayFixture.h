#pragma once

#include "Tests/Game/Shell/Support/GameFixture.h"
#include "Tests/Game/Shell/Support/HeadlessPlayer.h"

#include <memory>

namespace test
{

/// A test in which the headless player plays the real game on the generated data set: the game
/// started (on a recording render, or on the Direct3D stand-in for pictures), its splash passed,
/// the player at the main menu's place.
class PlayFixture : public GameFixture
{
protected:
    /// Game time of a frame.
    static constexpr float kFrame = 1.0f / 30.0f;

    void TearDown() override;

    /// Starts the game and the player (frames of frameTime) and passes the splash (the camera,
    /// when given, hears of it); the test fails when the game does not start.
    void StartPlaying(bool realRender = false, HeadlessPlayer::Camera camera = {}, float frameTime = kFrame);

    std::unique_ptr<HeadlessPlayer> mPlayer;
};

} // namespace test
