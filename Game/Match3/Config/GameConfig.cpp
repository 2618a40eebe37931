#include "Game/Match3/Config/GameConfig.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Parse.h"
#include "Core/Data/GameData.h"
#include "Game/Match3/Config/ConfigRow.h"
#include "Game/Match3/Config/GameProfile.h"

#include <tinyxml2.h>

#include <memory>
#include <string>

namespace
{

/// Quest kinds 6..9 ask for figures 1..4.
constexpr int kFirstFigureQuest = 6;

/// Crystals for reaching stars 1..n on a level: 5, 10 and 15 for the first, second and third.
int CrystalsForStars(int stars)
{
    return 5 * stars * (stars + 1) / 2;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameConfig::Load(const tinyxml2::XMLDocument& gameDocument)
{
    std::unique_ptr<data::GameData> document;
    if (data::LoadGameData(L"levels", document) != OB_OK)
    {
        OB_LOG(L"The game's configuration needs data/levels.xml; it is not loaded\n");
        return OB_FAIL;
    }
    if (LoadLevels(*document) != OB_OK)
        return OB_FAIL;
    for (int figure = 1; figure <= LevelRecord::kFigureCount; ++figure)
        UnlockBonusFromQuest(figure, kFirstFigureQuest + figure - 1);
    if (mUpgrades.Load(*document) != OB_OK || mSlotRewards.Load(*document) != OB_OK)
        return OB_FAIL;
    document.reset();
    return LoadThreshold(gameDocument);
}

void GameConfig::UnlockBonusFromQuest(int figure, int questKind)
{
    bool unlocked = false;
    for (LevelRecord& level : mLevels)
    {
        unlocked = unlocked || level.HasQuest(questKind);
        if (unlocked)
            level.AddAvailableFigure(figure);
    }
}

int GameConfig::AwardLevelStars(int levelIndex, int stars) const
{
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr)
    {
        OB_LOG(L"No player's progress is published; the stars of level index %s are not kept\n",
               std::to_wstring(levelIndex));
        return 0;
    }
    const int crystals = CrystalsForStars(stars) - CrystalsForStars(profile->GetLevelStars(levelIndex));
    if (crystals <= 0 ||
        profile->SetLevelStarsAndCrystals(levelIndex, stars, profile->GetCrystals() + crystals) != OB_OK)
        return 0;
    return crystals;
}

int GameConfig::GetSlotPrice(int /*levelIndex*/) const
{
    return kSlotPrice;
}

int GameConfig::GetSlotCrystals(int index) const
{
    return mSlotRewards.Get(L"crystall", index);
}

int GameConfig::GetSlotScore(int index) const
{
    return mSlotRewards.Get(L"score", index);
}

int GameConfig::GetSlotMoves(int index) const
{
    return mSlotRewards.Get(L"moves", index);
}

float GameConfig::GetSlotTime(int index) const
{
    return static_cast<float>(static_cast<unsigned>(mSlotRewards.Get(L"time", index)));
}

int GameConfig::GetSlotLuck(int index) const
{
    return mSlotRewards.Get(L"luck", index);
}

int GameConfig::GetSlotLuckScore(int index) const
{
    return mSlotRewards.Get(L"luck_score", index);
}

const LevelRecord* GameConfig::GetLevel(int index) const
{
    if (index < 0 || index >= static_cast<int>(mLevels.size()))
        return nullptr;
    return &mLevels[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum GameConfig::LoadLevels(data::GameData& document)
{
    mLevels.clear();
    // The row that gave each level, 0 for none yet.
    std::vector<int> rowOfLevel;
    const OBResultEnum read =
        ConfigRow::ReadSheet(document, L"levels",
                             [this, &rowOfLevel](ConfigRow& row)
                             {
                                 LevelRecord level;
                                 if (level.Read(row, kLevelCount) != OB_OK)
                                     return OB_FAIL;
                                 const auto index = static_cast<std::size_t>(level.GetIndex());
                                 if (index >= mLevels.size())
                                 {
                                     mLevels.resize(index + 1);
                                     rowOfLevel.resize(index + 1);
                                 }
                                 if (rowOfLevel[index] != 0)
                                     return row.Refuse(L"num", L"the level is given by row " +
                                                                   std::to_wstring(rowOfLevel[index]) + L" already");
                                 rowOfLevel[index] = row.GetPosition();
                                 mLevels[index] = std::move(level);
                                 return OB_OK;
                             });
    if (read != OB_OK)
        return OB_FAIL;
    // A level without a row would have no chip colours for the refill to draw from.
    for (std::size_t index = 0; index < rowOfLevel.size(); ++index)
    {
        if (rowOfLevel[index] != 0)
            continue;
        OB_LOG(L"data/levels.xml, sheet \"levels\": no row gives level %s; the configuration is not loaded\n",
               std::to_wstring(index + 1));
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum GameConfig::LoadThreshold(const tinyxml2::XMLDocument& gameDocument)
{
    const tinyxml2::XMLElement* root = gameDocument.RootElement();
    const tinyxml2::XMLElement* brannic = root != nullptr ? root->FirstChildElement("Brannic") : nullptr;
    const char* stars = brannic != nullptr ? brannic->Attribute("stars_count_to_unlock_cluster") : nullptr;
    if (stars == nullptr)
    {
        OB_LOG(L"data/game.xml has no \"Brannic\" element with \"stars_count_to_unlock_cluster\" in its root; "
               L"the configuration is not loaded\n");
        return OB_FAIL;
    }
    mStarsToUnlockCluster = base::ParseInt(stars);
    return OB_OK;
}
