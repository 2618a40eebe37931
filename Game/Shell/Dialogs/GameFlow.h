#pragma once

#include "Core/Base/Result.h"

/// The game's screen flow as the screens and dialogs below the game class see it: back to the
/// main menu, into a level, or on from the main menu's play. The game implements it and makes
/// itself current while it exists; a caller finding none logs and does nothing.
class GameFlow
{
public:
    /// Nothing to release.
    virtual ~GameFlow() = default;

    /// The game, or null while none is current.
    static GameFlow* Current();
    /// Makes flow current (null: none).
    static void SetCurrent(GameFlow* flow);

    /// Replaces the current screen with the main menu, fading it in when fadeIn is set and with
    /// its buttons shown when showButtons is set. Returns 0 on success.
    virtual int ShowMainMenu(bool fadeIn, bool showButtons) = 0;
    /// Replaces the current screen with level's game screen (0-based). Returns 0 on success.
    virtual int StartLevel(int level) = 0;
    /// True while the main menu is the current screen (false during a level).
    virtual bool IsInMenu() const = 0;
    /// The main menu's play: the first player's dialog while no real player exists, else the
    /// level select or the first level's start. The navigator's result is returned.
    virtual OBResultEnum Play() = 0;
    /// The current player has changed (chosen, created or removed): the main menu greets the
    /// player who is current now.
    virtual void OnPlayerChanged() = 0;
};
