#pragma once

#include "Tests/Game/Shell/Support/GameFixture.h"
#include "Tests/Game/Shell/Support/HeadlessPlayer.h"
#include "Tests/Support/WindowRender.h"

#include <memory>
#include <string>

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
    /// Game time of a frame on the Direct3D stand-in: the whole road draws every frame, so
    /// frames are fewer there.
    static constexpr float kPictureFrame = 1.0f / 20.0f;

    void TearDown() override;

    /// Starts the game and the player (frames of frameTime) and passes the splash (the camera,
    /// when given, hears of it); the test fails when the game does not start.
    void StartPlaying(bool realRender = false, HeadlessPlayer::Camera camera = {}, float frameTime = kFrame);
    /// Reads the game's frame back from the Direct3D stand-in (the game started on it) and writes
    /// it as "player_<name>.png" into the tests' output folder, for a person to look at; the
    /// frame must show a picture (more than 100 colours).
    SurfacePixels Shoot(const std::string& name);

    std::unique_ptr<HeadlessPlayer> mPlayer;
};

} // namespace test
