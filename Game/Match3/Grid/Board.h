#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"
#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetListener.h"
#include "Game/Match3/Grid/BoardHitTestListener.h"
#include "Game/Match3/Grid/Cell.h"
#include "Game/Match3/Grid/CellCoord.h"
#include "Game/Match3/Grid/CellRect.h"
#include "Game/Match3/Grid/ChipPath.h"

#include <memory>
#include <vector>

namespace widget
{
class MouseCapture;
}

namespace match3
{

class Chip;
class ChipGroup;

/// The logical match-3 grid as a widget with a layer of its own: a rectangle of cells, each
/// holding at most one resting chip, the geometry from cells to board-layer positions, the
/// groups of compatible chips, and the path the player drags. The board is its own widget
/// listener; it owns the chips it made and the groups.
class Board : public widget::Widget, public widget::WidgetListener
{
public:
    /// Directions of GetNeighbour.
    enum Direction
    {
        DIR_LEFT = 0,  ///< column - 1
        DIR_UP = 1,    ///< row - 1
        DIR_RIGHT = 2, ///< column + 1
        DIR_DOWN = 3,  ///< row + 1
    };
    /// The number of directions.
    static constexpr int kDirectionCount = 4;
    /// The chips the board owns, in the order they were made.
    using Chips = std::vector<std::unique_ptr<Chip>>;
    /// The groups, in the order they were built.
    using Groups = std::vector<std::unique_ptr<ChipGroup>>;

    /// An empty board: no cells, chips or groups; the board layer is the widget's layer.
    Board();
    /// Deletes the chips still owned and the groups.
    ~Board() override;

    /// Makes cols × rows cells with their centres, prepares the path, fills the chips
    /// (FillChips, whose failure is returned with no groups built) and builds the groups.
    /// Boards smaller than 1 × 1 are refused (OB_FAIL, logged).
    virtual OBResultEnum CreateCells(unsigned cols, unsigned rows, const math::Vector3& origin,
                                     const math::Vector3& pitch);
    /// A cell joined the path.
    virtual void OnPathCellAdded(int col, int row) = 0;
    /// A cell left the path.
    virtual void OnPathCellRemoved() = 0;
    /// Puts the chips into the new cells; nothing here.
    virtual OBResultEnum FillChips();

    /// A press on one of the board's layers: the widget behaviour here (frame activation, the
    /// capture for a board that captures on press, OnWidgetMouseDown).
    virtual OBResultEnum OnMouseDown(const math::Vector3& point, int button);
    /// A press on the enabled board; nothing here.
    virtual OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button);
    /// A move over the enabled board; nothing here.
    virtual OBResultEnum OnWidgetMouseMove(const math::Vector3& point);
    /// Fills the capture a press starts: here the board, the receiving layer and the point, in
    /// the layer's parent space.
    virtual void FillCapture(const math::Vector3& point, widget::MouseCapture& capture);

    /// True for 0 <= col < cols and 0 <= row < rows.
    bool IsInside(const CellCoord& cell) const;
    /// True within the board and its one-cell margin: -1 <= col <= cols, -1 <= row <= rows.
    bool IsInsideMargin(const CellCoord& cell) const;
    /// out := the neighbour of cell in direction (a Direction); true when it is inside. out is
    /// written in every case.
    bool GetNeighbour(const CellCoord& cell, int direction, CellCoord& out) const;
    /// The centre of cell, for cells outside the grid too: ceil(index × pitch + origin) per axis.
    math::Vector3 GetCellCentre(const CellCoord& cell) const;
    /// The rectangle of cell: 1.02 pitch wide and high, centred on the unrounded centre.
    CellRect GetCellRect(const CellCoord& cell) const;
    /// Deletes every group and builds them again from the chips resting in the cells.
    void RebuildGroups();
    /// True when some group has three or more members: a path of three exists.
    bool HasMove() const;

    /// The cell record of an inside cell.
    Cell& GetCell(const CellCoord& cell);
    /// The cell record of an inside cell.
    const Cell& GetCell(const CellCoord& cell) const;
    /// The cell record, or null for a cell outside the board.
    Cell* FindCell(const CellCoord& cell);
    /// The number of columns.
    unsigned GetCols() const { return mCols; }
    /// The number of rows.
    unsigned GetRows() const { return mRows; }
    /// The centre of cell (0, 0) in board-layer space.
    const math::Vector3& GetOrigin() const { return mOrigin; }
    /// The distance between the centres of neighbouring cells, per axis.
    const math::Vector3& GetPitch() const { return mPitch; }
    /// The chips the board owns.
    const Chips& GetChips() const { return mChips; }
    /// The groups.
    const Groups& GetGroups() const { return mGroups; }
    /// The path.
    ChipPath& GetPath() { return mPath; }
    /// The board layer (the widget's layer).
    layer::Layer& GetBoardLayer() { return mLayer; }
    /// The hit-test listener that serves the board's layers.
    BoardHitTestListener& GetHitTestListener() { return mHitTestListener; }

protected:
    /// The chips, for the board that makes and deletes them.
    Chips& MutableChips() { return mChips; }
    /// Deletes every chip; a derived board calls it while it still stands.
    void DeleteChips();

private:
    BoardHitTestListener mHitTestListener;
    layer::Layer mLayer;
    unsigned mCols = 0;
    unsigned mRows = 0;
    math::Vector3 mOrigin;
    math::Vector3 mPitch;
    std::vector<Cell> mCells; // column by column
    Chips mChips;
    Groups mGroups;
    ChipPath mPath;
};

} // namespace match3
