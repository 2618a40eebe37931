#pragma once

#include "Game/Match3/Grid/CellCoord.h"

/// The path execution as the bonus firings it owns see it: it collects the cells a firing
/// reaches and pushes the chips around them. The path executor implements it.
class BonusExecutionListener
{
public:
    /// Listeners are deleted by their owners.
    virtual ~BonusExecutionListener() = default;

    /// Collects whatever is in cell; with holdAbove the chip just above waits before it falls.
    virtual void CollectAt(const match3::CellCoord& cell, bool holdAbove) = 0;
    /// Pushes the chip in cell away from the centre of origin and back.
    virtual void PushChip(const match3::CellCoord& origin, const match3::CellCoord& cell) = 0;
};
