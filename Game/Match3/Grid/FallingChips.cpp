#include "Game/Match3/Grid/FallingChips.h"

#include "Game/Match3/Grid/Chip.h"

#include <algorithm>

namespace match3
{

Chip* FallingChips::FindChipInRect(const CellRect& rect) const
{
    for (Chip* chip : chips)
    {
        const math::Vector3 position = chip->GetPosition();
        if (rect.Contains(position.x, position.y))
            return chip;
    }
    return nullptr;
}

Chip* FallingChips::GetChipAbove(const Chip* chip) const
{
    const auto found = std::find(chips.begin(), chips.end(), chip);
    if (found == chips.end() || found == chips.begin())
        return nullptr;
    return *(found - 1);
}

void FallingChips::RemoveChip(const Chip* chip)
{
    const auto found = std::find(chips.begin(), chips.end(), chip);
    if (found != chips.end())
        chips.erase(found);
}

} // namespace match3
