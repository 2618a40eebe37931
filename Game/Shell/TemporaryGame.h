#pragma once

#include "Framework/GameApplication.h"

/// The game's application until the game class exists: the game's names, virtual screen and
/// data mount, the window caption from the language table, a window, and an empty board until
/// the window is closed.
class TemporaryGame : public framework::GameApplication
{
public:
    /// The user-data folder "Vostrel Works/Tamberlit"; a virtual screen of 1024 × 768, up to
    /// 1366 wide.
    TemporaryGame();

    /// Mounts "data/" on the pack "data.dat", loads "data/en_lang.xml" and takes the window
    /// caption from it. Returns 0.
    int LoadSettings() override;

    /// Shows an empty board.
    int StartGame() override;

    /// Nothing to update. Returns 0.
    int UpdateGame(float dt) override;
};
