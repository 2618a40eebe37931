#pragma once

#include "Core/Base/Result.h"

/// Told of the player's choice in the pause menu, once the menu has closed.
class IngameDialogListener
{
public:
    /// Nothing to release.
    virtual ~IngameDialogListener() = default;
    /// The player asked to play the level again.
    virtual OBResultEnum OnRestart() = 0;
    /// The player asked to leave for the main menu.
    virtual OBResultEnum OnMainMenu() = 0;
    /// The player asked to go on playing.
    virtual OBResultEnum OnResume() = 0;
};
