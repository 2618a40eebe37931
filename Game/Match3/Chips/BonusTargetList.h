#pragma once

#include "Game/Match3/Chips/BonusTarget.h"

#include <vector>

/// The target areas of one bonus chip, one per link (several for the chained kinds), and the
/// bonus kind (1 bomb, 2 lightning, 3 chained bomb, 4 chained lightning).
struct BonusTargetList
{
    /// The bonus kinds.
    enum Kind
    {
        kBomb = 1,
        kLightning = 2,
        kChainedBomb = 3,
        kChainedLightning = 4,
    };

    std::vector<BonusTarget> areas; ///< one per link
    int kind = 0;                   ///< the bonus kind

    /// True for the kinds that blast rings (bomb and chained bomb); the others strike a cross.
    static bool IsBombKind(int bonusKind) { return bonusKind == kBomb || bonusKind == kChainedBomb; }
    /// True when there is no area.
    bool IsEmpty() const { return areas.empty(); }
    /// Forgets every area.
    void Clear() { areas.clear(); }
};
