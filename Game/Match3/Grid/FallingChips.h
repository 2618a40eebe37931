#pragma once

#include "Game/Match3/Grid/CellCoord.h"
#include "Game/Match3/Grid/CellRect.h"

#include <vector>

namespace match3
{

class Chip;

/// Chips falling together down one column: the span of cells from the top cell to the bottom
/// cell that they fall through or into, and the chips, top to bottom. The cells of the span
/// point at the group while it falls; the group does not own its chips.
class FallingChips
{
public:
    /// An empty group.
    FallingChips() = default;
    /// Frees the list (the chips belong to the board).
    virtual ~FallingChips() = default;
    FallingChips(const FallingChips&) = delete;
    FallingChips& operator=(const FallingChips&) = delete;

    /// The first chip, in list order, whose position lies inside rect (right and bottom edges
    /// excluded); null when none does.
    Chip* FindChipInRect(const CellRect& rect) const;
    /// The chip just before chip in the list; null when chip is the first or not in the list.
    Chip* GetChipAbove(const Chip* chip) const;
    /// Removes the first occurrence of chip, keeping the others in order.
    void RemoveChip(const Chip* chip);

    CellCoord from;           ///< the top cell of the span
    CellCoord to;             ///< the bottom cell of the span (same column)
    std::vector<Chip*> chips; ///< top to bottom
};

} // namespace match3
