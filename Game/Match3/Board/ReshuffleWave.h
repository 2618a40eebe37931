#pragma once

#include "Game/Match3/Grid/CellCoord.h"

#include <vector>

class BoardServices;

/// The reshuffle of a board without a move: the colours of the colour chips are permuted at
/// random (bonus chips stay as they are), so the board keeps exactly as many chips of each
/// colour, and the permutation is drawn again (a bounded number of times) until it leaves a
/// move. It plays as two diagonal waves: one that hides the chips, and one second later one
/// that gives each chip its new colour and shows it again.
///
/// A board of bonus chips only has no colour to permute: one of its chips, at a random cell,
/// becomes a chip of a random level colour, so that the bonus chips around it form a group.
class ReshuffleWave
{
public:
    /// The most permutations drawn in search of one that leaves a move.
    static constexpr int kMaxShuffles = 32;

    /// A chip to recolour.
    struct Entry
    {
        match3::CellCoord cell;   ///< where the chip is
        match3::CellCoord source; ///< whose colour it takes
        int colour = 0;           ///< its new colour
    };

    /// No board; done.
    ReshuffleWave() = default;

    /// Keeps board (not owned) and makes room for its cells.
    void Init(BoardServices* board);
    /// Plans the new colours and starts the waves.
    void Start();
    /// Advances the waves by dt seconds; done once the last chip has shown itself again.
    void Update(float dt);

    /// True when no reshuffle runs.
    bool IsDone() const { return mDone; }
    /// The chips being recoloured.
    const std::vector<Entry>& GetEntries() const { return mEntries; }

private:
    /// Lists the colour chips; false when there are none.
    bool CollectEntries();
    /// Makes one chip of a board of bonus chips only a colour chip.
    void PlanRecolouredBonus();
    /// Permutes the sources and reads the new colours from them.
    void Shuffle();
    /// True when the board, recoloured as planned, has a group of three.
    bool PlanHasMove();

    BoardServices* mBoard = nullptr;
    std::vector<Entry> mEntries;
    std::vector<int> mKinds;   ///< scratch: the planned kind of every cell (0: no chip)
    std::vector<int> mGrouped; ///< scratch: colour cells already in a group of their colour
    std::vector<int> mSeen;    ///< scratch: the stamp of the flood fill that last reached a cell
    int mStamp = 0;            ///< the current flood fill's stamp
    std::vector<int> mQueue;   ///< scratch: the flood fill's queue
    int mHideStep = 0;
    float mHideTimer = 0.0f;
    int mShowStep = 0;
    float mShowTimer = 0.0f;
    float mDelay = 0.0f;
    bool mDone = true;
};
