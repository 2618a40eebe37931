#pragma once

#include <compare>

namespace match3
{

/// The address of a board cell: column (growing to the right) and row (growing downwards), both
/// 0-based. Coordinates outside the board are valid values (margins, spawn points). Ordered by
/// column, then row.
struct CellCoord
{
    int col = 0; ///< column
    int row = 0; ///< row

    /// Equal when column and row are.
    friend bool operator==(const CellCoord&, const CellCoord&) = default;
    /// Column first, then row.
    friend auto operator<=>(const CellCoord&, const CellCoord&) = default;
};

} // namespace match3
