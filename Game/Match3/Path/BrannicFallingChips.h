#pragma once

#include "Game/Match3/Grid/FallingChips.h"

namespace match3
{
class Board;
}

/// The game's falling group: moves its chips down every frame (after a start delay each,
/// accelerating at 1000 px/s² up to 1000 px/s, never closer than 0.97 pitch to the chip below,
/// fading in across the top half-cell) and lands them with a bounce and a colour sound.
class BrannicFallingChips : public match3::FallingChips
{
public:
    /// A group of board (not owned).
    explicit BrannicFallingChips(const match3::Board* board = nullptr) : mBoard(board) {}

    /// Sets the board.
    void SetBoard(const match3::Board* board) { mBoard = board; }
    /// Moves the chips, bottom first, by dt seconds; landed is set when none falls any more.
    void Update(float dt);
    /// True when, after the last update, no chip of the group was falling.
    bool IsLanded() const { return mLanded; }
    /// Plays the landing sound of colour (0 a bonus chip), at most every 0.1 s.
    static void PlayLandingSound(int colour);

private:
    const match3::Board* mBoard;
    bool mLanded = false;
};
