#pragma once

#include "Game/Match3/Grid/CellCoord.h"

#include <vector>

/// One target area of a bonus around its origin: the cells it destroys, the cells whose chips it
/// pushes (they may lie outside the board and repeat), how far it reaches and, for a lightning
/// cross, how many board cells each arm has.
struct BonusTarget
{
    match3::CellCoord origin;                 ///< the cell the area is built around
    std::vector<match3::CellCoord> cells;     ///< destroyed; the origin first when inside
    std::vector<match3::CellCoord> pushCells; ///< pushed
    int reach = 0;                            ///< the last ring used, or the longest arm
    int left = 0;                             ///< cells of the left arm
    int right = 0;                            ///< cells of the right arm
    int up = 0;                               ///< cells of the upper arm
    int down = 0;                             ///< cells of the lower arm
};
