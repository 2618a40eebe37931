#pragma once

#include <string>

/// True when the players' list holds a player other than the reserved default one (whose first
/// occurrence does not count): a real player, whom the game greets by name and lets play.
bool HasRealPlayer();

/// The name the game greets the player by: the current player's, or the "GUI" text "Guest" when
/// no real player exists.
std::wstring GetGreetedName();
