#pragma once

#include "Core/Math/Vector3.h"

namespace match3
{

class Chip;
class ChipGroup;
class FallingChips;

/// One cell of the board: its resting chip, the falling group passing through it, its centre,
/// the groups it belongs to and whether it waits in a path being executed.
struct Cell
{
    /// A cell belongs to at most this many groups (one per colour of a level).
    static constexpr int kMaxGroups = 4;

    Chip* chip = nullptr;               ///< the resting chip (not owned); null while empty
    FallingChips* falling = nullptr;    ///< the falling group whose span covers the cell, or null
    math::Vector3 centre;               ///< set once when the cells are made
    ChipGroup* groups[kMaxGroups] = {}; ///< the groups the cell belongs to (not owned)
    int groupCount = 0;                 ///< entries of groups in use
    bool locked = false;                ///< in a path being executed, its chip not yet collected
};

} // namespace match3
