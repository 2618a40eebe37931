#include "Game/Match3/Grid/Board.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Grid/Chip.h"
#include "Game/Match3/Grid/ChipGroup.h"

#include <cassert>
#include <cmath>

namespace match3
{

namespace
{

/// Column and row steps of each direction.
constexpr int kSteps[Board::kDirectionCount][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Board::Board() : mHitTestListener(this)
{
    SetLayer(&mLayer, false, true);
    SetListener(this, true);
}

Board::~Board()
{
    DeleteChips();
    mGroups.clear();
    mPath.FreeStorage();
    SetLayer(nullptr, false, false);
}

// ---------------------------------------------------------------------------------------------
// Cells

OBResultEnum Board::CreateCells(unsigned cols, unsigned rows, const math::Vector3& origin, const math::Vector3& pitch)
{
    if (cols == 0 || rows == 0)
    {
        OB_LOG(L"A board of %d x %d cells cannot be made\n", static_cast<int>(cols), static_cast<int>(rows));
        return OB_FAIL;
    }
    mCols = cols;
    mRows = rows;
    mOrigin = origin;
    mPitch = pitch;
    mCells.assign(static_cast<std::size_t>(cols) * rows, Cell());
    for (unsigned col = 0; col < cols; ++col)
    {
        for (unsigned row = 0; row < rows; ++row)
        {
            const CellCoord cell{static_cast<int>(col), static_cast<int>(row)};
            GetCell(cell).centre = GetCellCentre(cell);
        }
    }
    mPath.InitStorage(this);
    if (const OBResultEnum filled = FillChips(); filled != OB_OK)
        return filled;
    RebuildGroups();
    return OB_OK;
}

OBResultEnum Board::FillChips()
{
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Pointer

OBResultEnum Board::OnMouseDown(const math::Vector3& point, int button)
{
    return mHitTestListener.BaseMouseDown(point, button);
}

OBResultEnum Board::OnWidgetMouseDown(const math::Vector3& /*point*/, int /*button*/)
{
    return OB_OK;
}

OBResultEnum Board::OnWidgetMouseMove(const math::Vector3& /*point*/)
{
    return OB_OK;
}

void Board::FillCapture(const math::Vector3& point, widget::MouseCapture& capture)
{
    mHitTestListener.BaseFillCapture(point, capture);
}

// ---------------------------------------------------------------------------------------------
// Geometry

bool Board::IsInside(const CellCoord& cell) const
{
    return cell.col >= 0 && cell.row >= 0 && cell.col < static_cast<int>(mCols) && cell.row < static_cast<int>(mRows);
}

bool Board::IsInsideMargin(const CellCoord& cell) const
{
    return cell.col >= -1 && cell.row >= -1 && cell.col <= static_cast<int>(mCols) &&
           cell.row <= static_cast<int>(mRows);
}

bool Board::GetNeighbour(const CellCoord& cell, int direction, CellCoord& out) const
{
    assert(direction >= 0 && direction < kDirectionCount);
    out = {cell.col + kSteps[direction][0], cell.row + kSteps[direction][1]};
    return IsInside(out);
}

math::Vector3 Board::GetCellCentre(const CellCoord& cell) const
{
    return {std::ceil(static_cast<float>(cell.col) * mPitch.x + mOrigin.x),
            std::ceil(static_cast<float>(cell.row) * mPitch.y + mOrigin.y), 0.0f};
}

CellRect Board::GetCellRect(const CellCoord& cell) const
{
    return {mOrigin.x - 0.51f * mPitch.x + static_cast<float>(cell.col) * mPitch.x,
            mOrigin.y - 0.51f * mPitch.y + static_cast<float>(cell.row) * mPitch.y, 1.02f * mPitch.x, 1.02f * mPitch.y};
}

Cell& Board::GetCell(const CellCoord& cell)
{
    assert(IsInside(cell));
    return mCells[static_cast<std::size_t>(cell.col) * mRows + static_cast<std::size_t>(cell.row)];
}

const Cell& Board::GetCell(const CellCoord& cell) const
{
    assert(IsInside(cell));
    return mCells[static_cast<std::size_t>(cell.col) * mRows + static_cast<std::size_t>(cell.row)];
}

Cell* Board::FindCell(const CellCoord& cell)
{
    return IsInside(cell) ? &GetCell(cell) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Groups

void Board::RebuildGroups()
{
    mGroups.clear();
    for (Cell& cell : mCells)
        cell.groupCount = 0;
    for (int col = 0; col < static_cast<int>(mCols); ++col)
    {
        for (int row = 0; row < static_cast<int>(mRows); ++row)
        {
            const Cell& cell = GetCell({col, row});
            if (cell.chip == nullptr || cell.chip->IsWildcard() || cell.groupCount != 0)
                continue;
            auto group = std::make_unique<ChipGroup>(this, cell.chip->GetKind());
            group->Build({col, row});
            mGroups.push_back(std::move(group));
        }
    }
}

bool Board::HasMove() const
{
    for (const auto& group : mGroups)
    {
        if (group->GetSize() >= 3)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Chips

void Board::DeleteChips()
{
    mChips.clear();
}

} // namespace match3
