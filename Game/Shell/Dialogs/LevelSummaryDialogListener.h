#pragma once

#include "Core/Base/Result.h"

/// Told when the player asks the level summary to play the level again.
class LevelSummaryDialogListener
{
public:
    /// Nothing to release.
    virtual ~LevelSummaryDialogListener() = default;
    /// The player asked to play the level again.
    virtual OBResultEnum OnReplay() = 0;
};
