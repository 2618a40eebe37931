#include "Game/Match3/Config/GameProfile.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/Profiles.h"
#include "Core/Sound/SoundSystem.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <string_view>

namespace
{

constexpr const char* kRecordName = "GameProfile";
constexpr const char* kDamagedRecordName = "DamagedGameProfile";

/// value as "%f" prints it (six fraction digits), whatever the locale.
std::string FixedText(float value)
{
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    return std::string(text, written.ptr);
}

/// Removes every record of the game from player.
void RemoveRecords(tinyxml2::XMLElement& player)
{
    while (tinyxml2::XMLElement* record = player.FirstChildElement(kRecordName))
        player.DeleteChild(record);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameProfile::Load()
{
    file::Profiles* profiles = file::Profiles::Instance();
    const tinyxml2::XMLElement* player = profiles->GetCurrentProfile();
    if (player == nullptr)
    {
        OB_LOG(L"There is no current player; the progress is left as it was\n");
        return OB_OK;
    }
    GameProgress loaded;
    const tinyxml2::XMLElement* record = player->FirstChildElement(kRecordName);
    if (record != nullptr && loaded.Read(*record, profiles->GetCurrentProfileName()) != OB_OK)
    {
        mSaveRefused = true;
        return OB_FAIL;
    }
    mProgress = std::move(loaded);
    mSaveRefused = false;
    return OB_OK;
}

OBResultEnum GameProfile::Save()
{
    file::Profiles* profiles = file::Profiles::Instance();
    tinyxml2::XMLElement* player = profiles->GetCurrentProfile();
    if (player == nullptr)
    {
        OB_LOG(L"There is no current player; the progress is not saved\n");
        return OB_OK;
    }
    if (mSaveRefused)
    {
        OB_LOG(L"The progress of player \"%s\" could not be loaded; it is not written over\n",
               profiles->GetCurrentProfileName());
        return OB_FAIL;
    }
    const bool windowed = IsWindowed(*player);
    RemoveRecords(*player);
    tinyxml2::XMLElement* record = player->GetDocument()->NewElement(kRecordName);
    player->InsertEndChild(record);
    mProgress.Write(*record);
    const SoundSystem* sound = SoundSystem::Instance();
    record->SetAttribute("sounds_volume", FixedText(sound->GetSoundVolume()).c_str());
    record->SetAttribute("music_volume", FixedText(sound->GetMusicVolume()).c_str());
    record->SetAttribute("is_windowed", windowed ? "1" : "0");
    return profiles->Save() == tinyxml2::XML_SUCCESS ? OB_OK : OB_FAIL;
}

void GameProfile::Reset()
{
    mProgress = GameProgress();
    mSaveRefused = false;
}

OBResultEnum GameProfile::TakeCurrentPlayer()
{
    Reset();
    if (Load() == OB_OK)
        return OB_OK;
    // Only a record that is there can fail to load.
    file::Profiles* profiles = file::Profiles::Instance();
    tinyxml2::XMLElement* player = profiles->GetCurrentProfile();
    OB_LOG(L"The progress of player \"%s\" cannot be read: it is kept aside as %s and the player starts afresh\n",
           profiles->GetCurrentProfileName(), base::ToWide(kDamagedRecordName, base::ENCODING_UTF8));
    while (tinyxml2::XMLElement* older = player->FirstChildElement(kDamagedRecordName))
        player->DeleteChild(older);
    player->FirstChildElement(kRecordName)->SetName(kDamagedRecordName);
    Reset();
    Save();
    return OB_FAIL;
}

OBResultEnum GameProfile::SetCrystals(int crystals)
{
    mProgress.crystals = crystals;
    return Save();
}

OBResultEnum GameProfile::SetLastCluster(int cluster)
{
    if (!GameProgress::kLastClusters.Holds(cluster))
        return Refuse(L"Last chapter", cluster, GameProgress::kLastClusters);
    mProgress.lastCluster = cluster;
    return Save();
}

OBResultEnum GameProfile::MarkSlotMachineBought(int levelIndex)
{
    if (!GameProgress::kLevelIndexes.Holds(levelIndex))
        return Refuse(L"Level index of a bought fifth slot", levelIndex, GameProgress::kLevelIndexes);
    mProgress.boughtSlots.insert(levelIndex);
    return Save();
}

OBResultEnum GameProfile::SetUpgradeLevel(int kind, int level)
{
    if (!GameProgress::kUpgradeKinds.Holds(kind))
        return Refuse(L"Upgrade kind", kind, GameProgress::kUpgradeKinds);
    if (!GameProgress::kUpgradeLevels.Holds(level))
        return Refuse(L"Upgrade level", level, GameProgress::kUpgradeLevels);
    mProgress.upgrades[static_cast<std::size_t>(kind)] = level;
    return Save();
}

OBResultEnum GameProfile::BuyUpgrade(int kind, int price)
{
    if (!GameProgress::kUpgradeKinds.Holds(kind))
        return Refuse(L"Upgrade kind", kind, GameProgress::kUpgradeKinds);
    const int next = mProgress.upgrades[static_cast<std::size_t>(kind)] + 1;
    if (!GameProgress::kUpgradeLevels.Holds(next))
        return Refuse(L"Upgrade level", next, GameProgress::kUpgradeLevels);
    if (price < 0 || price > mProgress.crystals)
    {
        OB_LOG(L"Level %d of upgrade kind %d costs %d crystals and the player has %d; the progress is left as it "
               L"was\n",
               next, kind, price, mProgress.crystals);
        return OB_FAIL;
    }
    mProgress.upgrades[static_cast<std::size_t>(kind)] = next;
    mProgress.crystals -= price;
    return Save();
}

OBResultEnum GameProfile::SetLevelStars(int levelIndex, int stars)
{
    if (OBResultEnum result = StoreLevelStars(levelIndex, stars); result != OB_OK)
        return result;
    return Save();
}

OBResultEnum GameProfile::SetLevelStarsAndCrystals(int levelIndex, int stars, int crystals)
{
    if (OBResultEnum result = StoreLevelStars(levelIndex, stars); result != OB_OK)
        return result;
    mProgress.crystals = crystals;
    return Save();
}

OBResultEnum GameProfile::CompleteTutorial(int id)
{
    mProgress.tutorials[id] = true;
    return Save();
}

int GameProfile::GetLevelStars(int levelIndex) const
{
    if (levelIndex < 0 || levelIndex >= GetStoredLevelCount())
        return 0;
    return mProgress.stars[static_cast<std::size_t>(levelIndex)];
}

int GameProfile::GetClusterStars(int cluster) const
{
    // Chapters outside the eight hold no level index.
    if (cluster < 0 || cluster >= GameConfig::kClusterCount)
        return 0;
    const int first = std::min(cluster * GameConfig::kClusterSize, GetStoredLevelCount());
    const int end = std::min(first + GameConfig::kClusterSize, GetStoredLevelCount());
    return std::accumulate(mProgress.stars.begin() + first, mProgress.stars.begin() + end, 0);
}

bool GameProfile::IsClusterLocked(int cluster) const
{
    if (cluster < 0 || cluster >= GameConfig::kClusterCount)
        return true;
    const GameConfig* config = GameConfig::Current();
    const int threshold =
        config != nullptr ? config->GetStarsToUnlockCluster() : GameConfig::kDefaultStarsToUnlockCluster;
    if (cluster > 0 && GetClusterStars(cluster - 1) < threshold)
        return true;
    return GetStoredLevelCount() < cluster * GameConfig::kClusterSize;
}

bool GameProfile::IsSlotMachineBought(int levelIndex) const
{
    return mProgress.boughtSlots.count(levelIndex) != 0;
}

bool GameProfile::IsTutorialComplete(int id) const
{
    const auto found = mProgress.tutorials.find(id);
    return found != mProgress.tutorials.end() && found->second;
}

int GameProfile::GetUpgradeLevel(int kind) const
{
    if (!GameProgress::kUpgradeKinds.Holds(kind))
        return 0;
    return mProgress.upgrades[static_cast<std::size_t>(kind)];
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum GameProfile::StoreLevelStars(int levelIndex, int stars)
{
    if (!GameProgress::kLevelIndexes.Holds(levelIndex))
        return Refuse(L"Level index of stars", levelIndex, GameProgress::kLevelIndexes);
    if (!GameProgress::kStars.Holds(stars))
        return Refuse(L"Stars of a level", stars, GameProgress::kStars);
    std::vector<int>& stored = mProgress.stars;
    if (levelIndex >= static_cast<int>(stored.size()))
        stored.resize(static_cast<std::size_t>(levelIndex) + 1);
    stored[static_cast<std::size_t>(levelIndex)] = stars;
    return OB_OK;
}

OBResultEnum GameProfile::Refuse(const std::wstring& setting, int value, GameProgress::Range range)
{
    OB_LOG(L"%s %s is outside %s..%s; the progress is left as it was\n", setting, std::to_wstring(value),
           std::to_wstring(range.min), std::to_wstring(range.max));
    return OB_FAIL;
}

bool GameProfile::IsWindowed(const tinyxml2::XMLElement& player) const
{
    if (mWindowModeQuery)
        return mWindowModeQuery();
    const tinyxml2::XMLElement* record = player.FirstChildElement(kRecordName);
    const char* windowed = record != nullptr ? record->Attribute("is_windowed") : nullptr;
    return windowed != nullptr && std::string_view(windowed) == "1";
}
