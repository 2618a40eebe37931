#pragma once

#include "Game/Match3/Chips/BonusTargetList.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <map>
#include <vector>

class BoardServices;

/// The target areas of the four bonus kinds on one board: a bomb (kind 1) destroys the cells
/// nearest to it ring by ring and pushes the chips of the rings just beyond; a lightning (kind
/// 2) destroys a cross of arms around it and pushes the chips along its flanks; the chained
/// kinds (3 and 4) add one more area per link around a random free cell. The sizes are the
/// player's upgrade values from the published configuration and progress.
///
/// Areas only take cells inside the board; their push cells may lie outside it.
class BonusTargets
{
public:
    /// The offsets of one distance from a cell.
    struct Ring
    {
        std::vector<match3::CellCoord> offsets; ///< (dx, dy), dx ascending, then dy ascending
        float distance = 0.0f;                  ///< sqrt(dx² + dy²)
    };

    /// No rings, no board.
    BonusTargets() = default;

    /// Keeps board (not owned) and builds the rings of its size: ring k holds the offsets of the
    /// k-th smallest distance (ring 0 the cell itself, ring 1 its four neighbours, ring 2 the
    /// diagonals, ...).
    void Init(BoardServices* board);

    /// Sets list's kind and fills its areas for a bonus of kind standing in cell: one area
    /// (bomb, lightning) or one per entry of the chained value list, the later ones around
    /// random free cells. Existing areas keep their cells and get the new ones appended. A kind
    /// outside 1..4, or a value list that is empty or cannot be read, builds no area (logged).
    void Build(int kind, const match3::CellCoord& cell, BonusTargetList& list);
    /// Appends to area a bomb of n cells at origin: the rings in order, the last one drawn at
    /// random when only part of it is needed (the rest pushed); then pushes the rings up to 1.5
    /// times the distance of the last ring used. Off-board cells use up the count.
    void BombArea(const match3::CellCoord& origin, int n, BonusTarget& area);
    /// Appends to area a lightning of n cells at origin: the origin, then whole rounds of the
    /// four arms one cell longer each, the last round's arms drawn at random; pushes the
    /// diagonal neighbours, the cells beyond the arms' ends and the flanks of the arms.
    void LightningArea(const match3::CellCoord& origin, int n, BonusTarget& area);
    /// An unlocked cell holding a colour chip, drawn from the shared random sequence; a random
    /// cell when there is none.
    match3::CellCoord RandomFreeCell();

    /// The rings by index.
    const std::map<int, Ring>& GetRings() const { return mRings; }

private:
    /// values := the upgrade values of kind at the player's level (one for bomb and lightning);
    /// false (logged once per kind) when there is no configuration or progress, or no value.
    bool ReadValues(int kind, std::vector<int>& values);
    /// Draws count of the first size indexes without replacement (the shared random sequence),
    /// in the order drawn; picked[i] is set for each.
    static std::vector<int> Draw(int size, int count, std::vector<bool>& picked);
    /// Adds origin + offset to cells when it is inside the board.
    void AddInside(const match3::CellCoord& origin, const match3::CellCoord& offset,
                   std::vector<match3::CellCoord>& cells) const;

    std::map<int, Ring> mRings;
    BoardServices* mBoard = nullptr;
    unsigned mReported = 0; ///< kinds (bit kind) whose missing values were logged
};
