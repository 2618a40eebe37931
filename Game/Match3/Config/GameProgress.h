#pragma once

#include "Core/Base/Result.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/UpgradeTable.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

/// A player's progress as the element "GameProfile" of "profiles.xml" holds it: attributes
/// "crystals" and "last_cluster", then one child "Level" (num, stars) per stored level, one
/// "SlotMachine" (num) per bought fifth slot, one "BonusUpgrade" (num, upgrade) per upgrade kind
/// and one "Tutorial" (level, complete) per tutorial seen.
struct GameProgress
{
    /// An inclusive range of values an attribute or a setting may take.
    struct Range
    {
        int min; ///< smallest value
        int max; ///< largest value

        /// True when value lies in the range.
        constexpr bool Holds(int value) const { return value >= min && value <= max; }
    };

    /// Level indexes.
    static constexpr Range kLevelIndexes{0, GameConfig::kLevelCount - 1};
    /// Stars of a level.
    static constexpr Range kStars{0, 3};
    /// Upgrade kinds.
    static constexpr Range kUpgradeKinds{0, UpgradeTable::kKindCount - 1};
    /// Upgrade levels.
    static constexpr Range kUpgradeLevels{0, UpgradeTable::kLevelCount - 1};
    /// Last chosen chapters: a chapter, or the one after the last once the last level is won.
    static constexpr Range kLastClusters{0, GameConfig::kClusterCount};

    /// Reads element, the record of player (named in log lines), over this progress, which
    /// should start empty. OB_FAIL, logged with the element, its line and the attribute, at the
    /// first missing attribute or value out of its range; this progress is then partly read.
    OBResultEnum Read(const tinyxml2::XMLElement& element, const std::wstring& player);

    /// Writes "crystals", "last_cluster" and the children, in that order, into element.
    void Write(tinyxml2::XMLElement& element) const;

    std::vector<int> stars;                               ///< stars by level index, zeros included
    std::set<int> boughtSlots;                            ///< level indexes whose fifth slot was bought
    std::map<int, bool> tutorials;                        ///< tutorial id → complete
    std::array<int, UpgradeTable::kKindCount> upgrades{}; ///< level of each upgrade kind
    int crystals = 0;                                     ///< the game's currency
    int lastCluster = 0;                                  ///< the chapter last chosen
};
