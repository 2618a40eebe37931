#pragma once

#include "Game/Match3/BonusTarget.h"

#include <vector>

/// The target areas of one bonus chip, one per link (several for the chained kinds), and the
/// bonus kind (1 bomb, 2 lightning, 3 chained bomb, 4 chained lightning).
struct BonusTargetList
{
    std::vector<BonusTarget> areas; ///< one per link
    int kind = 0;                   ///< the bonus kind

    /// True when there is no area.
    bool IsEmpty() const { return areas.empty(); }
    /// Forgets every area.
    void Clear() { areas.clear(); }
};
