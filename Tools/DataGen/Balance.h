#pragma once

// The game-balance numbers the texts and settings of the data set quote: the chapter-unlock
// threshold and the upgrade values per upgrade level (0..5). Our own choice (the game gives no
// defaults); the game-data sheets must use the same numbers so that the texts tell the truth.

#include <array>

namespace datagen::balance
{

/// Stars a chapter must hold to open the next one ("stars_count_to_unlock_cluster").
constexpr int kUnlockStars = 35;

/// Crystals the fifth slot-machine reel costs on a level (fixed in the game).
constexpr int kFifthReelPrice = 5;

/// Upgrade levels: 0 (nothing bought) to 5.
constexpr int kUpgradeLevels = 6;

/// Extra seconds on time levels ("time_val").
constexpr std::array<int, kUpgradeLevels> kTimeSeconds = {0, 5, 10, 15, 20, 30};
/// Extra moves on moves levels ("time_moves").
constexpr std::array<int, kUpgradeLevels> kTimeMoves = {0, 1, 2, 3, 4, 5};
/// "lightning_val": a lightning strikes this many chips plus its own.
constexpr std::array<int, kUpgradeLevels> kLightning = {4, 5, 6, 8, 10, 12};
/// "chained_lightning_val": one entry per link.
constexpr std::array<const char*, kUpgradeLevels> kChainedLightning = {"4;3",   "4;4",     "5;4;3",
                                                                       "5;5;4", "6;5;5;4", "7;6;5;5"};
/// "bomb_val": a bomb blasts this many chips plus its own.
constexpr std::array<int, kUpgradeLevels> kBomb = {4, 6, 8, 10, 12, 16};
/// "chained_bomb_val": one entry per link.
constexpr std::array<const char*, kUpgradeLevels> kChainedBomb = {"4;3",   "4;4",     "5;4;3",
                                                                  "6;5;4", "8;6;5;4", "10;8;6;5"};
/// "slot_machine_val": chips of a colour that fill its jar.
constexpr std::array<int, kUpgradeLevels> kSlotJar = {20, 18, 16, 14, 12, 10};
/// "luck_val".
constexpr std::array<int, kUpgradeLevels> kLuck = {0, 1, 2, 3, 4, 5};
/// Upgrade kinds, in the game's order: time, lightning, chained lightning, bomb, chained bomb,
/// slot machine, luck.
constexpr int kUpgradeKinds = 7;
/// Crystals the step to each level costs, per kind; level 0 is free. The cheapest first steps
/// (time, slot machine, luck) are within reach after the first level; all steps together cost
/// about 57 % of the 4800 crystals the stars of all levels pay, and the luck charm, which changes
/// nothing in play, stays cheap.
constexpr std::array<std::array<int, kUpgradeLevels>, kUpgradeKinds> kUpgradeCost = {{
    {0, 15, 30, 60, 100, 160},
    {0, 20, 40, 75, 120, 180},
    {0, 25, 50, 90, 140, 200},
    {0, 20, 40, 75, 120, 180},
    {0, 25, 50, 90, 140, 200},
    {0, 15, 35, 65, 110, 170},
    {0, 5, 10, 15, 20, 25},
}};

} // namespace datagen::balance
