#include "Game/Match3/Grid/ChipGroup.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Grid/Chip.h"

namespace match3
{

// ---------------------------------------------------------------------------------------------
// Public operations

void ChipGroup::Build(const CellCoord& seed)
{
    mMembers.clear();
    Visit(seed);
    Link();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ChipGroup::Visit(const CellCoord& cell)
{
    mMembers.emplace(cell, Neighbours());
    Cell& record = mBoard->GetCell(cell);
    if (record.groupCount < Cell::kMaxGroups)
        record.groups[record.groupCount++] = this;
    else
        OB_LOG(L"Cell (%d, %d) belongs to more than %d groups; the group of kind %d is not listed in it\n", cell.col,
               cell.row, Cell::kMaxGroups, mKind);
    for (int direction = 0; direction < Board::kDirectionCount; ++direction)
    {
        CellCoord next;
        if (!mBoard->GetNeighbour(cell, direction, next) || Contains(next))
            continue;
        const Chip* chip = mBoard->GetCell(next).chip;
        if (chip != nullptr && Chip::AreCompatible(chip->GetKind(), mKind))
            Visit(next);
    }
}

void ChipGroup::Link()
{
    for (auto& [cell, neighbours] : mMembers)
    {
        for (int direction = 0; direction < Board::kDirectionCount; ++direction)
        {
            CellCoord next;
            if (!mBoard->GetNeighbour(cell, direction, next))
                continue;
            const auto member = mMembers.find(next);
            if (member == mMembers.end())
                continue;
            AddNeighbour(neighbours, next);
            AddNeighbour(member->second, cell);
        }
    }
}

void ChipGroup::AddNeighbour(Neighbours& list, const CellCoord& cell)
{
    for (int i = 0; i < list.count; ++i)
    {
        if (list.cells[i] == cell)
            return;
    }
    if (list.count < 4)
        list.cells[list.count++] = cell;
}

} // namespace match3
