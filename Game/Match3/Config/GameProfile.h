#pragma once

#include "Core/Base/Result.h"
#include "Game/Match3/Config/GameProgress.h"

#include <functional>
#include <string>
#include <utility>

namespace tinyxml2
{
class XMLElement;
}

/// The current player's progress: stars per level, bought fifth slots, tutorials seen, upgrade
/// levels, crystals and the last chosen chapter (cluster of 20 levels), kept as the element
/// "GameProfile" of the current player in "profiles.xml" (file::Profiles). Every setter saves at
/// once, through the profile list's crash-safe save. A run-time pause flag rides along, never
/// saved. The game loads one at start and publishes it (SetCurrent).
///
/// A record that cannot be read is never taken in part, and is not written over until a record
/// is loaded or the progress is reset.
class GameProfile
{
public:
    /// The progress the game published, or null.
    static GameProfile* Current() { return sCurrent; }
    /// Publishes profile (not owned; null withdraws it).
    static void SetCurrent(GameProfile* profile) { sCurrent = profile; }

    /// Makes query tell the window mode that Save stores ("is_windowed"). Without one, Save keeps
    /// the mode the player's record held.
    void SetWindowModeQuery(std::function<bool()> query) { mWindowModeQuery = std::move(query); }

    /// Takes the current player's record: the whole record, or nothing. A player without a record
    /// gets an empty progress. OB_FAIL, with the reason in the log, when the record lacks an
    /// attribute or holds a value out of range: the progress is then left as it was and Save
    /// refuses to write over the record. Without a current player nothing changes (logged).
    OBResultEnum Load();

    /// Replaces the current player's record with this progress, the sound system's volumes and
    /// the window mode, and saves "profiles.xml". OB_FAIL when the file cannot be saved or the
    /// record could not be loaded (logged); OB_OK, writing nothing (logged), without a player.
    OBResultEnum Save();

    /// Empties the progress (the pause flag stays) and lets Save write again. Does not save.
    void Reset();
    /// Takes the progress of the player who is current now, nothing of the progress held before
    /// carrying over: the progress is emptied, then the player's record is loaded. A record that
    /// cannot be read is kept aside in the player's element as "DamagedGameProfile" (in place of
    /// an older one) and the player starts afresh, saved at once: OB_FAIL then, logged.
    OBResultEnum TakeCurrentPlayer();

    /// Sets the crystals and saves.
    OBResultEnum SetCrystals(int crystals);
    /// Sets the last chosen chapter (0..8) and saves.
    OBResultEnum SetLastCluster(int cluster);
    /// Records the level's fifth slot as bought and saves.
    OBResultEnum MarkSlotMachineBought(int levelIndex);
    /// Sets the level (0..5) of the upgrade kind (0..6) and saves.
    OBResultEnum SetUpgradeLevel(int kind, int level);
    /// Buys the next level of the upgrade kind (0..6) for price crystals: the level and the
    /// crystals change together and are saved once. OB_FAIL, logged, changing nothing, for a
    /// kind outside 0..6, a kind at level 5, a negative price or fewer crystals than the price.
    OBResultEnum BuyUpgrade(int kind, int price);
    /// Sets the level's stars (0..3), storing zeros for the levels before it, and saves.
    OBResultEnum SetLevelStars(int levelIndex, int stars);
    /// Sets the level's stars as SetLevelStars does and the crystals, and saves both at once;
    /// refused stars change neither.
    OBResultEnum SetLevelStarsAndCrystals(int levelIndex, int stars, int crystals);
    /// Records the tutorial as complete and saves.
    OBResultEnum CompleteTutorial(int id);

    /// The level's stored stars; 0 for a level without a record.
    int GetLevelStars(int levelIndex) const;
    /// The number of levels with a record (the levels before the first open one).
    int GetStoredLevelCount() const { return static_cast<int>(mProgress.stars.size()); }
    /// The stored stars of the chapter's 20 levels.
    int GetClusterStars(int cluster) const;
    /// True when the chapter cannot be played: it is not one of the eight; or the chapter before
    /// it holds fewer stars than the published configuration asks (35 without one); or fewer
    /// levels than those of the chapters before it have a record. Chapter 0 is always open.
    bool IsClusterLocked(int cluster) const;
    /// True when the level's fifth slot was bought.
    bool IsSlotMachineBought(int levelIndex) const;
    /// True when the tutorial was completed.
    bool IsTutorialComplete(int id) const;
    /// The crystals.
    int GetCrystals() const { return mProgress.crystals; }
    /// The last chosen chapter.
    int GetLastCluster() const { return mProgress.lastCluster; }
    /// The level (0..5) of the upgrade kind; 0 for a kind outside 0..6.
    int GetUpgradeLevel(int kind) const;

    /// Marks the game as paused (the application lost the focus).
    void SetPaused() { mPaused = true; }
    /// Clears the pause (the pause overlay has gone).
    void ClearPaused() { mPaused = false; }
    /// True while paused.
    bool IsPaused() const { return mPaused; }

private:
    /// Sets the level's stars (0..3), storing zeros for the levels before it, without saving;
    /// OB_FAIL (logged, nothing changed) for a level index or stars out of range.
    OBResultEnum StoreLevelStars(int levelIndex, int stars);
    /// Logs that the setting is refused; OB_FAIL.
    static OBResultEnum Refuse(const std::wstring& setting, int value, GameProgress::Range range);

    /// The window mode to store: the query's answer, else what player's record held.
    bool IsWindowed(const tinyxml2::XMLElement& player) const;

    inline static GameProfile* sCurrent = nullptr;

    GameProgress mProgress;
    bool mPaused = false;
    bool mSaveRefused = false;
    std::function<bool()> mWindowModeQuery;
};
