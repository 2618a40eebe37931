#pragma once

#include "Core/Base/Result.h"
#include "Game/Match3/Bonuses/BonusExecutionListener.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <memory>
#include <vector>

namespace match3
{
class Board;
struct Cell;
class FallingChips;
} // namespace match3

class BoardServices;
class BonusExecution;
class BrannicChip;
class BrannicFallingChips;
class PathExecutionLightning;

/// The execution of a released path: collects its chips one every 0.04 s in path order (several
/// in one frame when the frame is long), each scored through the board, fired when it is a
/// bonus, and followed by the collapse of its column: the chips above fall as one group, and
/// new chips of the level's colours drop in from above the board. A lightning strip runs along
/// the path in step with the collections. The execution is finished when every chip is
/// collected, every bonus has played out, every falling group has landed and no chip is still
/// turning into a bonus. A single-cell execution (a bonus fired by itself) has no strip.
class PathExecutor : public BonusExecutionListener
{
public:
    /// Seconds between two collections.
    static constexpr float kCollectInterval = 0.04f;

    /// Nothing to execute.
    PathExecutor();
    /// Deletes the strip (leaving the board layer), the bonus firings and the falling groups.
    ~PathExecutor() override;
    PathExecutor(const PathExecutor&) = delete;
    PathExecutor& operator=(const PathExecutor&) = delete;

    /// Takes the count cells of the path on board: locks them, lets the bonus chips among them
    /// release their previews (keeping the targets for firing), deselects the chips and, for a
    /// path of two cells or more, lays the lightning strip as the board layer's last child. A
    /// strip whose picture cannot be loaded is left out (logged) and its failure returned; the
    /// execution runs without it. Cells outside the board are left out (logged).
    OBResultEnum Start(BoardServices* board, const match3::CellCoord* cells, unsigned count);
    /// Collects what is due, runs the bonus firings and the falling groups, and decides whether
    /// the execution is finished.
    void Update(float dt);

    /// Collects chip (null: the chip of the cell's falling group inside the cell, if any) from
    /// cell: scored, marked for removal, fired when it is a bonus; with holdAbove the chip just
    /// above waits 0.14 s before it falls; with collapse the column collapses.
    void CollectChip(const match3::CellCoord& cell, BrannicChip* chip, bool collapse, bool holdAbove);
    /// Collects whatever is in cell (used by bonus firings).
    void CollectAt(const match3::CellCoord& cell, bool holdAbove) override;
    /// Pushes the chip in cell (resting, or falling inside it; above the board, a new chip
    /// inside it) 0.2 pitch away from the centre of origin and back. Nothing for other cells
    /// outside the board, or a chip standing on origin's centre.
    void PushChip(const match3::CellCoord& origin, const match3::CellCoord& cell) override;
    /// Lets the chips above the emptied cell fall as one group together with the empty cells
    /// below it, joining a group already falling just above or below.
    void CollapseColumn(const match3::CellCoord& cell);
    /// Joins upper into lower (lower takes its span and chips); upper is deleted.
    void MergeGroups(BrannicFallingChips* upper, BrannicFallingChips* lower);
    /// Fills a group whose span reaches the top row with new chips stacked above the board.
    void TopUp(BrannicFallingChips* group);
    /// Gives every chip of group its landing cell and start delay, bottom first.
    void SetFallTargets(BrannicFallingChips* group);

    /// True once the execution has ended.
    bool IsFinished() const { return mFinished; }
    /// The index of the next path cell to collect.
    int GetNext() const { return mNext; }
    /// The falling groups.
    const std::vector<std::unique_ptr<BrannicFallingChips>>& GetFallingGroups() const { return mFallingGroups; }
    /// The lightning strip, or null.
    PathExecutionLightning* GetLightning() const { return mLightning.get(); }
    /// The bonus firings still running.
    const std::vector<std::unique_ptr<BonusExecution>>& GetBonusExecutions() const { return mBonusExecutions; }

private:
    /// The board's grid.
    match3::Board& Grid() const;
    /// Collects the chip of cell's falling group that lies inside the cell.
    void CollectFromFallingGroup(const match3::CellCoord& cell, bool holdAbove);
    /// Gives the chip above cell (resting, or falling inside the cell above) a fall hold.
    void HoldChipAbove(const match3::CellCoord& cell);
    /// The chip of record's falling group that lies inside cell, or null.
    BrannicChip* FallingChipIn(const match3::Cell& record, const match3::CellCoord& cell) const;
    /// The falling group of cell when this execution owns it; null otherwise.
    BrannicFallingChips* OwnGroup(const match3::CellCoord& cell);
    /// Deletes group and forgets it.
    void DropGroup(const BrannicFallingChips* group);
    /// Lands group: its chips go into the cells of its span from the bottom up.
    void Land(BrannicFallingChips& group);
    /// True when some chip of the board waits for its bonus swap to end.
    bool IsSwapRunning() const;

    BoardServices* mBoard = nullptr;
    bool mFinished = false;
    float mTimer = 0.0f;
    int mNext = 0;
    std::vector<std::unique_ptr<BrannicFallingChips>> mFallingGroups;
    std::vector<std::unique_ptr<BonusExecution>> mBonusExecutions;
    std::vector<match3::CellCoord> mCells;
    std::unique_ptr<PathExecutionLightning> mLightning;
};
