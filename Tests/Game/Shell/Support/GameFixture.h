#pragma once

#include "Core/Widget/FrameManager.h"
#include "Tests/Game/Shell/Support/FindShown.h"
#include "Tests/Support/DiskFixture.h"

#include <string>
#include <vector>

class Game;

namespace test
{

/// A test of the game itself, in this process: "data/" and "logo/" of the generated data set
/// copied into the test's folder (skipped when the build has none), and the real
/// Game made on a recording render (or on the Direct3D stand-in), with a window caption of its
/// own, started with "--data_path" on that folder. The player's files go to
/// "Vostrel Works/Tamberlit/" in the test's folder.
class GameFixture : public DiskFixture
{
protected:
    /// The path of the players' file, relative to the test's folder.
    static constexpr const char* kProfilesFile = "Vostrel Works/Tamberlit/profiles.xml";

    void SetUp() override;
    void TearDown() override;

    /// Copies "data/" and "logo/" of the generated set into the test's folder again, in place of
    /// what is there, and takes out the files in without ("data/levels.xml").
    void CopyDataSet(const std::vector<std::string>& without = {});
    /// Makes the game, with the test's folder as its data root; on the Direct3D stand-in when
    /// realRender is set, else on a recording render.
    Game* MakeGame(bool realRender = false);
    /// Makes the game and runs its initialisation; Init's result.
    int StartGame(bool realRender = false);
    /// Writes the players' file.
    void WriteProfiles(const std::string& xml) const;

    /// The game's frame manager.
    widget::FrameManager& Frames() const;
    /// One frame of the game of dt seconds (input, the game's update, the frames, drawing).
    void Frame(float dt);
    /// seconds (rounded to twentieths) of frames of 1/20 s.
    void Wait(float seconds);
    /// The top-most frame of kind Shown on the frame manager's stack, or null.
    template <typename Shown>
    Shown* FindShown() const
    {
        return test::FindShown<Shown>(Frames());
    }

    Game* mGame = nullptr;
};

} // namespace test
