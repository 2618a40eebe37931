#pragma once

#include "Core/Base/Result.h"
#include "Game/Match3/Config/LevelRecord.h"
#include "Game/Match3/Config/SlotRewardTable.h"
#include "Game/Match3/Config/UpgradeTable.h"

#include <vector>

namespace data
{
class GameData;
}

namespace tinyxml2
{
class XMLDocument;
}

/// The game's design data: a record per level, the upgrades' prices and values, the slot
/// machine's rewards (the sheets "levels", "upgrades" and "slotmachine" of "data/levels.xml") and
/// the stars that open the next chapter (from "data/game.xml"). The game loads one at start and
/// publishes it for the gameplay and the screens (SetCurrent).
class GameConfig
{
public:
    /// Levels in a chapter (cluster).
    static constexpr int kClusterSize = 20;
    /// Number of chapters.
    static constexpr int kClusterCount = 8;
    /// Number of levels.
    static constexpr int kLevelCount = kClusterSize * kClusterCount;
    /// Stars of a chapter that open the next one, until loaded.
    static constexpr int kDefaultStarsToUnlockCluster = 35;
    /// The fifth slot's price in crystals, the same on every level.
    static constexpr int kSlotPrice = 5;

    /// The configuration the game published, or null.
    static GameConfig* Current() { return sCurrent; }
    /// Publishes config (not owned; null withdraws it).
    static void SetCurrent(GameConfig* config) { sCurrent = config; }

    /// Reads "data/levels.xml" and the threshold of gameDocument, the parsed "data/game.xml"
    /// (root "Game", child "Brannic", attribute "stars_count_to_unlock_cluster"). OB_FAIL, with
    /// the reason in the log, when the document, a sheet, a required column or the threshold is
    /// missing, or a row holds a value that would break the game; rows read before stay.
    OBResultEnum Load(const tinyxml2::XMLDocument& gameDocument);

    /// Makes figure (1..4) available from the first level with a quest of questKind on.
    void UnlockBonusFromQuest(int figure, int questKind);

    /// Stores stars (0..3) for the level in the published profile when they beat its stored ones,
    /// adds the crystals they earn to the profile's, saving both at once, and returns the crystals
    /// earned: 5, 10 and 15 for the first, second and third star newly reached; 0 (nothing stored)
    /// otherwise, when the profile refuses them, and when no profile is published (logged).
    int AwardLevelStars(int levelIndex, int stars) const;

    /// The fifth slot's price in crystals on the level.
    int GetSlotPrice(int levelIndex) const;
    /// Crystals paid by the slot machine for index + 1 equal gem icons (row "crystall").
    int GetSlotCrystals(int index) const;
    /// Points paid for index + 1 equal score icons (row "score").
    int GetSlotScore(int index) const;
    /// Moves paid on levels limited by moves (row "moves").
    int GetSlotMoves(int index) const;
    /// Seconds paid on levels limited by time (row "time").
    float GetSlotTime(int index) const;
    /// Quest progress paid for luck icons (row "luck").
    int GetSlotLuck(int index) const;
    /// Points paid for luck icons when only score quests are left (row "luck_score").
    int GetSlotLuckScore(int index) const;

    /// The level records by level index.
    const std::vector<LevelRecord>& GetLevels() const { return mLevels; }
    /// The record of the level index; null when there is none.
    const LevelRecord* GetLevel(int index) const;
    /// The upgrades' prices and values.
    const UpgradeTable& GetUpgrades() const { return mUpgrades; }
    /// The slot machine's rewards.
    const SlotRewardTable& GetSlotRewards() const { return mSlotRewards; }
    /// Stars of a chapter that open the next one.
    int GetStarsToUnlockCluster() const { return mStarsToUnlockCluster; }

private:
    /// Reads the "levels" sheet, each record at its level's index; refuses gaps.
    OBResultEnum LoadLevels(data::GameData& document);

    /// Reads the threshold from "data/game.xml".
    OBResultEnum LoadThreshold(const tinyxml2::XMLDocument& gameDocument);

    inline static GameConfig* sCurrent = nullptr;

    std::vector<LevelRecord> mLevels;
    UpgradeTable mUpgrades;
    SlotRewardTable mSlotRewards;
    int mStarsToUnlockCluster = kDefaultStarsToUnlockCluster;
};
