#pragma once

#include "Game/Shell/App/Game.h"
#include "Tests/Benchmark/Frame/LevelFrames.h"

namespace bench
{

/// The game, each of whose frames is measured in its parts (FrameClock) and, while frames are
/// kept, added to them with its kind: the field's state as the frame began and as it ended.
class FrameGame : public Game
{
public:
    /// The settings, and a window caption of its own (a window of the same caption would be
    /// taken for a running game).
    int LoadSettings() override;
    /// One frame of the game, measured.
    int DoFrame(float dt) override;
    /// Builds level's screen (a load the player waits for, between frames), measured.
    int StartLevel(int level) override;

    /// Keeps the frames from now on in frames (null: no longer).
    void KeepFrames(LevelFrames* frames) { mFrames = frames; }
    /// The processor time (ms) of the last level's build.
    double GetLevelLoad() const { return mLevelLoad; }

private:
    /// The state of the level's field, or -1 without a level.
    int FieldState();
    /// What a frame showed that began in state before and ended in state after.
    static FrameKind KindOf(int before, int after);

    LevelFrames* mFrames = nullptr;
    double mLevelLoad = 0.0;
};

} // namespace bench
