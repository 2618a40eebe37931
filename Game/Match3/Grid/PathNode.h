#pragma once

#include "Game/Match3/Grid/CellCoord.h"

namespace match3
{

/// One member of a group as the path's route search sees it: its cell, its neighbours in the
/// group, and the search's marks.
struct PathNode
{
    CellCoord cell;               ///< the member's cell
    PathNode* neighbours[4] = {}; ///< the nodes of the neighbouring members
    int neighbourCount = 0;       ///< entries of neighbours in use
    bool inPath = false;          ///< the cell is in the path (labelled, never expanded)
    bool visited = false;         ///< reached by the search
    unsigned distance = 0;        ///< steps from the search's start
    PathNode* parent = nullptr;   ///< the node it was reached from; null at the start
};

} // namespace match3
