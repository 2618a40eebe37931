#pragma once

#include "Tests/Support/TempFolder.h"

class GameConfig;
class GameProfile;

namespace test
{

/// Loads the configuration of folder's "data/game.xml" and "data/levels.xml" into config and
/// the empty progress of a player "Tester" (saved in folder's "user/profiles.xml") into profile,
/// and publishes both as the game's. A fatal test failure when either cannot be loaded.
void PublishTestPlayer(const TempFolder& folder, GameConfig& config, GameProfile& profile);

/// Withdraws the published configuration and progress, and shuts the audio output that saving
/// the progress's volumes opened.
void WithdrawTestPlayer();

} // namespace test
