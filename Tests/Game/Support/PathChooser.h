#pragma once

#include "Game/Match3/Grid/CellCoord.h"

#include <array>
#include <vector>

class BrannicBoard;

namespace match3
{
class ChipGroup;
}

namespace test
{

/// What a player wants of a path besides its length, in points of worth: each cell is worth
/// kCellWorth, and these add to it.
struct PathWishes
{
    std::array<int, 5> colour{}; ///< per chip of colour 1..4 (index 0 unused)
    std::array<int, 5> figure{}; ///< per figure of type 1..4 the path forms; 0: not recognised
    int bonus = 0;               ///< per bonus chip on the path
};

/// A player's choice of path on a board: among the paths a player may drag (orthogonal
/// neighbours inside one group, no cell twice, three cells or more, not starting on a bonus
/// chip) the one of the highest worth, found depth first within a budget of steps shared by
/// the groups, so that a huge group gives the best path found in time.
class PathChooser
{
public:
    /// Worth of each cell of a path.
    static constexpr int kCellWorth = 10;

    explicit PathChooser(const PathWishes& wishes, unsigned budget = 100000) : mWishes(wishes), mBudget(budget) {}

    /// The path chosen on board; empty when the board has no move.
    std::vector<match3::CellCoord> Choose(BrannicBoard& board) const;
    /// The worth of path on board: its cells, the wished colours and bonus chips on it, and the
    /// figures it forms as the board recognises them (greedily from its start, four cells at a
    /// time).
    int Worth(BrannicBoard& board, const std::vector<match3::CellCoord>& path) const;

private:
    /// The search of one group.
    struct Search
    {
        BrannicBoard& board;
        const match3::ChipGroup& group;
        unsigned steps = 0;
        unsigned budget = 0;
        std::vector<match3::CellCoord> path;
        std::vector<match3::CellCoord> best;
        int bestWorth = 0;
    };

    /// Takes search's path as the best when it is worth more, and extends it by each free
    /// neighbour in turn while the budget lasts.
    void Extend(Search& search) const;

    PathWishes mWishes;
    unsigned mBudget;
};

} // namespace test
