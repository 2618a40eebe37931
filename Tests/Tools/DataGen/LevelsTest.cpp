#include "Core/Data/GameData.h"
#include "Core/Data/GameDataRecord.h"
#include "Core/Data/GameDataSheet.h"
#include "Tests/Tools/DataGen/DataFixture.h"
#include "Tools/DataGen/Balance.h"
#include "Tools/DataGen/GameTexts.h"
#include "Tools/DataGen/ParticleModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The data check of "data/levels.xml": its three sheets load through the engine's game-data
// reader and every row keeps the value rules that keep the game from dividing by zero, drawing
// from an empty colour list, counting a quest it cannot count or asking for a feature before it
// exists; the levels follow the curve the tutorials set, and the upgrades are the values the
// shop's texts quote.

namespace
{

const char* const kColumns[17] = {"AA", "A1", "A2", "A3", "A4", "FF", "F1", "F2", "F3",
                                  "F4", "BB", "B1", "B2", "B3", "B4", "S1", "C1"};

/// One row of the "levels" sheet as the game reads it.
struct LevelRow
{
    int num = 0;
    int moves = 0;
    float time = 0;
    int chips = 0;
    std::map<int, int> quests; ///< quest kind → target
};

/// A row of "upgrades" or "slotmachine": its name and its columns as text.
using NamedRow = std::vector<std::wstring>;

class LevelsTest : public test::DataFixture
{
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        ASSERT_EQ(data::LoadGameData(L"levels", mDocument), OB_OK);
        ReadLevels();
        ReadNamed(L"upgrades", {L"base", L"up1", L"up2", L"up3", L"up4", L"up5"}, mUpgrades);
        ReadNamed(L"slotmachine", {L"eq1", L"eq2", L"eq3", L"eq4", L"eq5"}, mSlot);
    }

    void ReadLevels()
    {
        std::unique_ptr<data::GameDataSheet> sheet;
        ASSERT_EQ(mDocument->GetSheetById(L"levels", sheet), OB_OK);
        std::unique_ptr<data::GameDataRecord> record;
        ASSERT_EQ(sheet->GetRecords(record), OB_OK);
        for (; record->IsValid(); record->Next())
        {
            LevelRow row;
            ASSERT_EQ(record->ReadInt(L"num", row.num), OB_OK);
            // No column the game does not read: a misspelt quest would silently be no quest.
            for (int i = 0; i < record->GetAttributeCount(); ++i)
            {
                std::wstring name;
                ASSERT_EQ(record->GetAttributeName(i, name), OB_OK);
                const std::string column(name.begin(), name.end());
                EXPECT_TRUE(column == "num" || column == "moves" || column == "time" || column == "chips" ||
                            std::find(std::begin(kColumns), std::end(kColumns), column) != std::end(kColumns))
                    << row.num << ": " << column;
            }
            ASSERT_EQ(record->ReadInt(L"moves", row.moves), OB_OK) << row.num;
            ASSERT_EQ(record->ReadFloat(L"time", row.time), OB_OK) << row.num;
            ASSERT_EQ(record->ReadInt(L"chips", row.chips), OB_OK) << row.num;
            for (int kind = 0; kind < 17; ++kind)
            {
                int target = 0;
                const std::string column = kColumns[kind];
                if (record->ReadInt(std::wstring(column.begin(), column.end()), target) == OB_OK)
                    row.quests[kind] = target;
            }
            mLevels.push_back(row);
        }
        std::sort(mLevels.begin(), mLevels.end(), [](const LevelRow& a, const LevelRow& b) { return a.num < b.num; });
    }

    void ReadNamed(const std::wstring& id, const std::vector<std::wstring>& columns,
                   std::map<std::wstring, NamedRow>& out)
    {
        std::unique_ptr<data::GameDataSheet> sheet;
        ASSERT_EQ(mDocument->GetSheetById(id, sheet), OB_OK);
        std::unique_ptr<data::GameDataRecord> record;
        ASSERT_EQ(sheet->GetRecords(record), OB_OK);
        for (; record->IsValid(); record->Next())
        {
            std::wstring name;
            ASSERT_EQ(record->ReadString(L"name", name), OB_OK);
            NamedRow row;
            for (const std::wstring& column : columns)
            {
                std::wstring value;
                ASSERT_EQ(record->ReadString(column, value), OB_OK) << std::string(name.begin(), name.end());
                row.push_back(value);
            }
            EXPECT_TRUE(out.emplace(name, row).second) << "a repeated row";
        }
    }

    /// The integer entries of upgrade row name.
    std::vector<int> Ints(const std::wstring& name) const
    {
        std::vector<int> values;
        for (const std::wstring& v : mUpgrades.at(name))
            values.push_back(std::stoi(v));
        return values;
    }
    /// The entries of list entry value ("5;4;3").
    static std::vector<int> List(const std::wstring& value)
    {
        std::vector<int> entries;
        std::wstringstream items(value);
        std::wstring item;
        while (std::getline(items, item, L';'))
            entries.push_back(item.empty() ? 0 : std::stoi(item));
        return entries;
    }

    /// The moves a level gives to plan with: its moves, or one per 3 seconds.
    static double Budget(const LevelRow& level) { return level.moves > 0 ? level.moves : level.time / 3; }
    /// The most a quest of kind may ask for (the rules of the inventory's winnability guidance).
    static double Bound(int kind, const LevelRow& level)
    {
        const double m = Budget(level);
        if (kind == 0)
            return 3 * m;
        if (kind <= 4)
            return (level.chips == 3 ? 2.0 : 1.5) * m;
        if (kind == 5)
            return m / 3;
        if (kind <= 9)
            return m / 5;
        if (kind == 10)
            return m / 20;
        if (kind <= 14)
            return m / 25;
        if (kind == 15)
            return 130 * m;
        return 3 * m / (4.0 * datagen::balance::kSlotJar[0]);
    }

    std::unique_ptr<data::GameData> mDocument;
    std::vector<LevelRow> mLevels;
    std::map<std::wstring, NamedRow> mUpgrades;
    std::map<std::wstring, NamedRow> mSlot;
};

TEST_F(LevelsTest, EveryLevelIsPlayable)
{
    ASSERT_EQ(mLevels.size(), 160u);
    std::set<int> figures; // the figure types available so far (a type from its first F quest on)
    for (std::size_t i = 0; i < mLevels.size(); ++i)
    {
        const LevelRow& level = mLevels[i];
        EXPECT_EQ(level.num, static_cast<int>(i) + 1);
        // Limited by moves or by time, never both nor neither; three or four colours.
        EXPECT_TRUE((level.moves >= 1 && level.time == 0) || (level.moves == 0 && level.time > 0)) << level.num;
        EXPECT_TRUE(level.chips >= 3 && level.chips <= 4) << level.num;
        EXPECT_TRUE(level.quests.size() >= 1 && level.quests.size() <= 3) << level.num;
        int forced = 0;
        for (const auto& [kind, target] : level.quests)
        {
            EXPECT_GE(target, 1) << level.num << " " << kColumns[kind];
            forced += kind >= 1 && kind <= 4 ? 1 : 0;
            if (kind >= 6 && kind <= 9)
                figures.insert(kind - 5);
        }
        EXPECT_LE(forced, level.chips) << level.num;
        for (const auto& [kind, target] : level.quests)
        {
            // Spins need the slot machine (four colours); figures and bonuses need their figure.
            if (kind == 16)
            {
                EXPECT_EQ(level.chips, 4) << level.num;
            }
            if (kind == 5 || kind == 10)
            {
                EXPECT_FALSE(figures.empty()) << level.num << " " << kColumns[kind];
            }
            static const int kFigureOfBonus[4] = {
                4, 2, 3, 1}; // bomb ← O, lightning ← I, chained bomb ← S, chained lightning ← L
            if (kind >= 11 && kind <= 14)
            {
                EXPECT_EQ(figures.count(kFigureOfBonus[kind - 11]), 1u) << level.num << " " << kColumns[kind];
            }
            // Every target within what the level's budget can give.
            EXPECT_LE(target, Bound(kind, level)) << level.num << " " << kColumns[kind];
        }
        // Every leftover move needs a chip of its own to turn into a bonus.
        if (!figures.empty() && level.moves > 0)
        {
            const std::vector<int> extra = Ints(L"time_moves");
            EXPECT_LE(level.moves + *std::max_element(extra.begin(), extra.end()), 45) << level.num;
        }
    }
}

TEST_F(LevelsTest, EveryLevelHasAPlanOfItsOwn)
{
    // No two levels alike in budget, colours and quests: a plan that repeats a level is a
    // pattern gone round.
    std::map<std::tuple<int, float, int, std::map<int, int>>, int> seen;
    for (const LevelRow& level : mLevels)
    {
        const auto [at, added] =
            seen.emplace(std::make_tuple(level.moves, level.time, level.chips, level.quests), level.num);
        EXPECT_TRUE(added) << "level " << level.num << " repeats level " << at->second;
    }
}

TEST_F(LevelsTest, FeaturesArriveWithTheirTutorials)
{
    ASSERT_EQ(mLevels.size(), 160u);
    const auto first = [&](const std::function<bool(const LevelRow&)>& has)
    {
        for (const LevelRow& level : mLevels)
        {
            if (has(level))
                return level.num;
        }
        return 0;
    };
    const auto quest = [](std::initializer_list<int> kinds)
    {
        return [kinds](const LevelRow& level)
        {
            for (const int kind : kinds)
            {
                if (level.quests.count(kind) != 0)
                    return true;
            }
            return false;
        };
    };
    // Level 1: one chip quest, three colours, a short count of moves.
    const LevelRow& one = mLevels.front();
    EXPECT_EQ(one.quests.size(), 1u);
    EXPECT_LE(one.quests.begin()->first, 4);
    EXPECT_EQ(one.chips, 3);
    EXPECT_TRUE(one.moves >= 15 && one.moves <= 20) << one.moves;
    EXPECT_EQ(first(quest({5, 6, 7, 8, 9})), 2);                         // figures (tutorial 2)
    EXPECT_EQ(first(quest({10, 11, 12, 13, 14})), 5);                    // bonuses (tutorial 5)
    EXPECT_EQ(first([](const LevelRow& l) { return l.chips == 4; }), 6); // the slot machine (tutorial 6)
    EXPECT_EQ(first(quest({16})), 6);
    EXPECT_EQ(first([](const LevelRow& l) { return l.moves == 0; }), 15); // time (tutorial 15)
    EXPECT_EQ(first(quest({6})), 16);                                     // L and S figures (tutorial 16)
    EXPECT_EQ(first(quest({8})), 16);
    EXPECT_LT(first(quest({7})), first(quest({6}))); // straight and square figures before L and S
    EXPECT_LT(first(quest({9})), first(quest({8})));
    // Time levels mix in from chapter 2 on.
    for (int chapter = 2; chapter <= 8; ++chapter)
    {
        const auto begin = mLevels.begin() + (chapter - 1) * 20;
        EXPECT_GE(std::count_if(begin, begin + 20, [](const LevelRow& l) { return l.moves == 0; }), 2) << chapter;
    }
}

TEST_F(LevelsTest, ChaptersCanBeWonWithTheStarsTheyNeed)
{
    // A level is three-star-able for an average player when every target keeps a tenth of its
    // bound in reserve; two thirds of every chapter must be, and a chapter's difficulty rises.
    ASSERT_EQ(mLevels.size(), 160u);
    for (int chapter = 1; chapter <= 8; ++chapter)
    {
        int comfortable = 0;
        for (int n = 0; n < 20; ++n)
        {
            const LevelRow& level = mLevels[static_cast<std::size_t>((chapter - 1) * 20 + n)];
            bool easy = true;
            for (const auto& [kind, target] : level.quests)
                easy = easy && (target <= 1 || target <= 0.9 * Bound(kind, level));
            comfortable += easy ? 1 : 0;
        }
        EXPECT_GE(comfortable * 3, 20 * 2) << "chapter " << chapter;
    }
}

TEST_F(LevelsTest, TheUpgradesAreTheValuesTheShopQuotes)
{
    using namespace datagen::balance;
    ASSERT_EQ(mUpgrades.size(), 15u);
    const std::vector<std::wstring> costs = {L"time_cost", L"lightning_cost",    L"chained_lightning_cost",
                                             L"bomb_cost", L"chained_bomb_cost", L"slot_machine_cost",
                                             L"luck_cost"};
    int cheapestFirst = 1000;
    int total = 0;
    for (const std::wstring& row : costs)
    {
        const std::vector<int> cost = Ints(row);
        EXPECT_EQ(cost[0], 0);
        EXPECT_TRUE(std::is_sorted(cost.begin(), cost.end()));
        cheapestFirst = std::min(cheapestFirst, cost[1]);
        for (const int c : cost)
            total += c;
    }
    EXPECT_LE(cheapestFirst, 15); // the first level's stars buy a first step
    EXPECT_TRUE(total >= 0.4 * 4800 && total <= 0.7 * 4800) << total;
    for (std::size_t level = 0; level < kUpgradeLevels; ++level)
    {
        EXPECT_EQ(std::stof(mUpgrades.at(L"time_val")[level]), static_cast<float>(kTimeSeconds[level]));
        EXPECT_EQ(Ints(L"time_moves")[level], kTimeMoves[level]);
        EXPECT_EQ(Ints(L"lightning_val")[level], kLightning[level]);
        EXPECT_EQ(Ints(L"bomb_val")[level], kBomb[level]);
        EXPECT_EQ(Ints(L"slot_machine_val")[level], kSlotJar[level]);
        EXPECT_EQ(std::stof(mUpgrades.at(L"luck_val")[level]), static_cast<float>(kLuck[level]));
        const std::string lightning(kChainedLightning[level]);
        const std::string bomb(kChainedBomb[level]);
        EXPECT_EQ(mUpgrades.at(L"chained_lightning_val")[level], std::wstring(lightning.begin(), lightning.end()));
        EXPECT_EQ(mUpgrades.at(L"chained_bomb_val")[level], std::wstring(bomb.begin(), bomb.end()));
    }
}

TEST_F(LevelsTest, BonusesAndTheSlotMachineHaveWhatTheyNeedAtEveryUpgradeLevel)
{
    // Blast sizes reach a ring whose effect "blow_0<ring + 1>" exists; lightning links strike;
    // jars hold at least one chip; rewards are never negative and add few moves.
    const std::vector<std::string> effects = datagen::ParticleModule::EffectNames();
    const auto blast = [&](int cells)
    {
        static const int kRingEnds[9] = {1, 5, 9, 13, 21, 25, 29, 37, 45};
        const int ring = static_cast<int>(std::lower_bound(std::begin(kRingEnds), std::end(kRingEnds), cells) -
                                          std::begin(kRingEnds));
        EXPECT_LT(ring, 9) << cells << " cells";
        const std::string name = "blow_0" + std::to_string(ring + 1);
        EXPECT_NE(std::find(effects.begin(), effects.end(), name), effects.end()) << name;
    };
    for (std::size_t level = 0; level < datagen::balance::kUpgradeLevels; ++level)
    {
        blast(Ints(L"bomb_val")[level] + 1);
        const std::vector<int> links = List(mUpgrades.at(L"chained_bomb_val")[level]);
        ASSERT_FALSE(links.empty());
        blast(links.front() + 1);
        for (std::size_t i = 1; i < links.size(); ++i)
            blast(links[i]);
        const std::vector<int> strikes = List(mUpgrades.at(L"chained_lightning_val")[level]);
        ASSERT_FALSE(strikes.empty());
        for (std::size_t i = 1; i < strikes.size(); ++i)
            EXPECT_GE(strikes[i], 1);
        EXPECT_GE(Ints(L"lightning_val")[level], 0);
        EXPECT_GE(Ints(L"slot_machine_val")[level], 1);
    }
    ASSERT_EQ(mSlot.size(), 6u);
    for (const wchar_t* row : {L"crystall", L"score", L"moves", L"time", L"luck", L"luck_score"})
    {
        ASSERT_EQ(mSlot.count(row), 1u);
        for (const std::wstring& value : mSlot.at(row))
            EXPECT_GE(std::stoi(value), 0);
    }
    for (const std::wstring& value : mSlot.at(L"moves"))
        EXPECT_LE(std::stoi(value), 5);
}

TEST_F(LevelsTest, DescriptionsOfLaterChaptersNameTheirLevelsTargets)
{
    std::map<std::string, std::string> texts;
    for (const datagen::GameText& text : datagen::GameTexts())
        texts[text.id] = text.text;
    for (const LevelRow& level : mLevels)
    {
        if (level.num <= 20)
            continue;
        const std::string id = "Level_" + std::to_string((level.num - 1) / 20 + 1) + "_" +
                               std::to_string((level.num - 1) % 20 + 1) + "_Description";
        ASSERT_EQ(texts.count(id), 1u) << id;
        for (const auto& [kind, target] : level.quests)
        {
            std::string words = " once";
            if (kind != 16 || target != 1)
                words.replace(1, std::string::npos, std::to_string(target)).push_back(' ');
            EXPECT_NE(texts[id].find(words), std::string::npos) << id << ": " << texts[id];
        }
    }
}

} // namespace
