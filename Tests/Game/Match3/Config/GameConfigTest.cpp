#include "Game/Match3/Config/GameConfig.h"

#include "Core/Math/Random.h"
#include "Tests/Game/Match3/Config/ConfigFixture.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

using Quests = std::vector<std::pair<int, int>>;

/// The level's quests as (kind, target) pairs.
Quests QuestsOf(const LevelRecord& level)
{
    Quests quests;
    for (const LevelRecord::Quest& quest : level.GetQuests())
        quests.emplace_back(quest.kind, quest.target);
    return quests;
}

/// The figures available on the level.
std::vector<int> FiguresOf(const LevelRecord& level)
{
    const auto& figures = level.GetAvailableFigures();
    return {figures.begin(), figures.begin() + level.GetAvailableFigureCount()};
}

/// A moves level row with num and extra attributes.
std::string Row(int num, const std::string& extra = R"(chips="4" AA="10")")
{
    return "num=\"" + std::to_string(num) + "\" moves=\"20\" time=\"0\" " + extra;
}

class GameConfigTest : public test::ConfigFixture
{
protected:
    /// Writes sheets, loads them with game (the text of "data/game.xml") into mConfig.
    OBResultEnum Load(const test::LevelSheets& sheets, const char* game = GameDocumentText())
    {
        WriteLevels(sheets);
        tinyxml2::XMLDocument document;
        document.Parse(game);
        return mConfig.Load(document);
    }

    /// Expects a loaded set of every level, each with one to three quests and the colours its row
    /// asks for, the figures all available by the last level and never fewer from one to the next,
    /// and nothing logged about the file.
    void ExpectEveryLevelPlayable() const
    {
        EXPECT_FALSE(LogMentions(L"data/levels.xml"));
        ASSERT_EQ(mConfig.GetLevels().size(), static_cast<std::size_t>(GameConfig::kLevelCount));
        int previousFigures = 0;
        for (const LevelRecord& level : mConfig.GetLevels())
        {
            SCOPED_TRACE(level.GetIndex());
            EXPECT_EQ(level.GetIndex(), &level - mConfig.GetLevels().data());
            EXPECT_GE(level.GetQuests().size(), 1u);
            EXPECT_LE(level.GetQuests().size(), 3u);
            std::vector<int> colours;
            level.ResolveChipColours(colours);
            EXPECT_EQ(colours.size(), level.GetColours().size());
            EXPECT_GE(level.GetAvailableFigureCount(), previousFigures);
            previousFigures = level.GetAvailableFigureCount();
        }
        EXPECT_EQ(previousFigures, LevelRecord::kFigureCount);
    }
};

TEST_F(GameConfigTest, ASetOfValidRowsLoadsWhole)
{
    test::LevelSheets sheets;
    sheets.levels.insert(sheets.levels.begin(), Row(4, R"(chips="2" A1="3" A2="4" A3="5")"));
    ASSERT_EQ(Load(sheets), OB_OK);

    ASSERT_EQ(mConfig.GetLevels().size(), 4u);
    const LevelRecord& first = mConfig.GetLevels()[0];
    EXPECT_EQ(first.GetIndex(), 0);
    EXPECT_EQ(first.GetMoves(), 20);
    EXPECT_EQ(first.GetColours(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(QuestsOf(first), (Quests{{0, 30}}));
    const LevelRecord& timed = *mConfig.GetLevel(1);
    EXPECT_EQ(timed.GetMoves(), 0);
    EXPECT_FLOAT_EQ(timed.GetTime(), 90.0f);
    EXPECT_EQ(timed.GetColours(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(QuestsOf(timed), (Quests{{2, 12}, {15, 2000}}));
    // Forced colours beyond "chips" stay; quests keep column order whatever the attribute order.
    const LevelRecord& forced = *mConfig.GetLevel(3);
    EXPECT_EQ(forced.GetColours(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(QuestsOf(forced), (Quests{{1, 3}, {2, 4}, {3, 5}}));
    EXPECT_EQ(mConfig.GetLevel(4), nullptr);
    EXPECT_EQ(mConfig.GetLevel(-1), nullptr);

    EXPECT_EQ(mConfig.GetStarsToUnlockCluster(), 40);

    const UpgradeTable& upgrades = mConfig.GetUpgrades();
    EXPECT_EQ(upgrades.GetCost(UpgradeTable::kTime, 1), 15);
    EXPECT_EQ(upgrades.GetCost(UpgradeTable::kLuck, 5), 256);
    EXPECT_FLOAT_EQ(upgrades.GetTimeSeconds(3), 15.5f);
    EXPECT_EQ(upgrades.GetTimeMoves(4), 4);
    EXPECT_EQ(upgrades.GetLightning(0), 4);
    EXPECT_EQ(upgrades.GetBomb(5), 16);
    EXPECT_EQ(upgrades.GetSlotCapacity(2), 16);
    EXPECT_FLOAT_EQ(upgrades.GetLuck(5), 5.25f);
    EXPECT_EQ(upgrades.GetChainedBomb(2), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(upgrades.GetChainedLightning(3), (std::vector<int>{2, 0, 7}));
    EXPECT_EQ(upgrades.GetChainedLightning(4), std::vector<int>());
    EXPECT_EQ(upgrades.GetBomb(6), 0);
    EXPECT_TRUE(LogMentions(L"Upgrade level 6 is outside 0..5"));

    EXPECT_EQ(mConfig.GetSlotCrystals(0), 1);
    EXPECT_EQ(mConfig.GetSlotScore(4), 5000);
    EXPECT_EQ(mConfig.GetSlotMoves(2), 3);
    EXPECT_FLOAT_EQ(mConfig.GetSlotTime(3), 20.0f);
    EXPECT_EQ(mConfig.GetSlotLuck(1), 2);
    EXPECT_EQ(mConfig.GetSlotLuckScore(0), 260);
    EXPECT_EQ(mConfig.GetSlotTime(5), 0.0f);
    EXPECT_EQ(mConfig.GetSlotRewards().Get(L"jackpot", 0), 0);
    EXPECT_EQ(mConfig.GetSlotPrice(17), 5);
}

TEST_F(GameConfigTest, AFullSetOfTheDataSetsShapeLoadsWithEveryRowValid)
{
    // 160 levels in eight chapters, all fifteen upgrade rows and all six slot-machine rows, as the
    // data set's generator writes them.
    mFolder.WriteFile("data/levels.xml", test::ReadTestFile("Game/Match3/Config/fixtures/levels.xml"));
    tinyxml2::XMLDocument game;
    game.Parse(GameDocumentText());
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    ExpectEveryLevelPlayable();
    EXPECT_EQ(mConfig.GetUpgrades().GetSlotCapacity(5), 10);
    EXPECT_EQ(mConfig.GetSlotLuckScore(4), 5000);
}

TEST_F(GameConfigTest, TheGeneratedDataSetLoadsWithEveryRowValid)
{
#ifndef OB_DATA_ROOT
    GTEST_SKIP() << "this build generates no data set";
#else
    const std::filesystem::path root = OB_DATA_ROOT;
    if (!std::filesystem::exists(root / "data/levels.xml"))
        GTEST_SKIP() << "the generated data set holds no data/levels.xml";
    std::filesystem::create_directories(mFolder.Path() / "data");
    std::filesystem::copy_file(root / "data/levels.xml", mFolder.Path() / "data/levels.xml");
    tinyxml2::XMLDocument game;
    ASSERT_EQ(game.LoadFile((root / "data/game.xml").c_str()), tinyxml2::XML_SUCCESS);
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    ExpectEveryLevelPlayable();
    EXPECT_GT(mConfig.GetStarsToUnlockCluster(), 0);
#endif
}

TEST_F(GameConfigTest, RowsOfNoUpgradeAreSkippedAndRepeatedSlotRowsOverwrite)
{
    test::LevelSheets sheets;
    sheets.upgrades.push_back(R"(name="speed_val")");
    sheets.slots.push_back(R"(name="score" eq1="7" eq2="7" eq3="7" eq4="7" eq5="7")");
    ASSERT_EQ(Load(sheets), OB_OK);
    EXPECT_TRUE(LogMentions(L"row 16 (\"speed_val\"): no upgrade has this row; it is skipped"));
    EXPECT_EQ(mConfig.GetSlotScore(4), 7);
}

struct BrokenCase
{
    const char* what;
    std::function<void(test::LevelSheets&)> breakIt;
    std::wstring logged;
};

TEST_F(GameConfigTest, BrokenRowsAreLoggedWithTheirRowAndColumnAndFailTheLoad)
{
    const auto level = [](std::string row) { return [row](test::LevelSheets& s) { s.levels.push_back(row); }; };
    const std::wstring levels = L"data/levels.xml, sheet \"levels\", ";
    const std::wstring upgrades = L"data/levels.xml, sheet \"upgrades\", ";
    const std::wstring slots = L"data/levels.xml, sheet \"slotmachine\", ";
    // clang-format off
    const std::vector<BrokenCase> cases = {
        {"level number 0", level(Row(0)), levels + L"row 4, column \"num\": 0 is not a level number from 1 to 160"},
        {"level number 161", level(Row(161)), levels + L"row 4, column \"num\": 161 is not a level number"},
        {"no chip colours", level(Row(4, R"(chips="0" AA="3")")),
         levels + L"row 4 (level 4), column \"chips\": 0 is not a number of chip colours from 1 to 4"},
        {"five chip colours", level(Row(4, R"(chips="5" AA="3")")),
         levels + L"row 4 (level 4), column \"chips\": 5 is not a number of chip colours"},
        {"four quests", level(Row(4, R"(chips="4" AA="3" A1="3" FF="1" S1="100")")),
         levels + L"row 4 (level 4), column \"S1\": a level has at most three quests"},
        {"a target of 0", level(Row(4, R"(chips="4" A3="0")")),
         levels + L"row 4 (level 4), column \"A3\": the quest's target 0 is not positive"},
        {"a negative target", level(Row(4, R"(chips="4" C1="-2")")),
         levels + L"row 4 (level 4), column \"C1\": the quest's target -2 is not positive"},
        {"no moves", level(R"(num="4" time="0" chips="4")"), levels + L"row 4, column \"moves\": the column is missing"},
        {"no time", level(R"(num="4" moves="3" chips="4")"), levels + L"row 4, column \"time\": the column is missing"},
        {"no chips", level(R"(num="4" moves="3" time="0")"), levels + L"row 4, column \"chips\": the column is missing"},
        {"no number", level(R"(moves="3" time="0" chips="4")"), levels + L"row 4, column \"num\": the column is missing"},
        {"a level twice", level(Row(2)), levels + L"row 4 (level 2), column \"num\": the level is given by row 2 already"},
        {"a gap", level(Row(5)), L"sheet \"levels\": no row gives level 4"},
        {"a jar of no capacity", [](test::LevelSheets& s) { s.upgrades[12] = R"(name="slot_machine_val" base="20" up1="18" up2="16" up3="0" up4="12" up5="10")"; },
         upgrades + L"row 13 (\"slot_machine_val\"), column \"up3\": a slot-machine jar's capacity of 0 is not positive"},
        {"no jar capacities", [](test::LevelSheets& s) { s.upgrades.erase(s.upgrades.begin() + 12); },
         L"the row \"slot_machine_val\" is missing"},
        {"an upgrade entry missing", [](test::LevelSheets& s) { s.upgrades[2] = R"(name="time_moves" base="0" up1="1" up2="2" up3="3" up4="4")"; },
         upgrades + L"row 3 (\"time_moves\"), column \"up5\": the column is missing"},
        {"an upgrade row without name", [](test::LevelSheets& s) { s.upgrades[0] = R"(base="0")"; },
         upgrades + L"row 1, column \"name\": the column is missing"},
        {"negative seconds", [](test::LevelSheets& s) { s.slots[3] = R"(name="time" eq1="5" eq2="-10" eq3="15" eq4="20" eq5="30")"; },
         slots + L"row 4 (\"time\"), column \"eq2\": a reward of -10 seconds is negative"},
        {"a reward missing", [](test::LevelSheets& s) { s.slots[0] = R"(name="crystall" eq1="1" eq2="3" eq4="10" eq5="20")"; },
         slots + L"row 1 (\"crystall\"), column \"eq3\": the column is missing"},
    };
    // clang-format on
    for (const BrokenCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        test::LevelSheets sheets;
        c.breakIt(sheets);
        ClearLog();
        GameConfig config;
        WriteLevels(sheets);
        tinyxml2::XMLDocument game;
        game.Parse(GameDocumentText());
        EXPECT_EQ(config.Load(game), OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged));
    }
}

TEST_F(GameConfigTest, MissingFilesSheetsAndThresholdFailTheLoad)
{
    struct Case
    {
        const char* what;
        std::string levels;
        const char* game;
        std::wstring logged;
    };
    const std::string valid = test::LevelSheets().Text();
    const std::string noSlotSheet = valid.substr(0, valid.find("  <DataSheet id=\"slotmachine\">")) + "</Data>\n";
    const std::vector<Case> cases = {
        {"no levels file", "", GameDocumentText(), L"The game's configuration needs data/levels.xml"},
        {"no upgrades sheet", R"(<Data><DataSheet id="levels"/></Data>)", GameDocumentText(),
         L"data/levels.xml has no sheet \"upgrades\""},
        {"no levels sheet", R"(<Data/>)", GameDocumentText(), L"data/levels.xml has no sheet \"levels\""},
        {"no slot-machine sheet", noSlotSheet, GameDocumentText(), L"data/levels.xml has no sheet \"slotmachine\""},
        {"no Brannic", valid, "<Game/>", L"data/game.xml has no \"Brannic\""},
        {"no threshold", valid, "<Game><Brannic/></Game>", L"data/game.xml has no \"Brannic\""},
        {"no game document", valid, "", L"data/game.xml has no \"Brannic\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ClearLog();
        std::filesystem::remove(mFolder.Path() / "data/levels.xml");
        if (!c.levels.empty())
            mFolder.WriteFile("data/levels.xml", c.levels);
        GameConfig config;
        tinyxml2::XMLDocument game;
        game.Parse(c.game);
        EXPECT_EQ(config.Load(game), OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_EQ(config.GetStarsToUnlockCluster(), GameConfig::kDefaultStarsToUnlockCluster);
    }
}

TEST_F(GameConfigTest, ChipColoursAreForcedFirstThenDistinctDrawsUnderAFixedCounter)
{
    test::LevelSheets sheets;
    sheets.levels = {Row(1, R"(chips="3" A2="5")"), Row(2, R"(chips="2" A1="1" A2="1" A3="1")"),
                     Row(3, R"(chips="4" A4="2" A1="2")"), Row(4, R"(chips="4" AA="9")"),
                     Row(5, R"(chips="1" S1="9")")};
    ASSERT_EQ(Load(sheets), OB_OK);

    struct Case
    {
        int level;
        std::vector<int> forced;
        std::size_t count;
        bool varies; ///< whether the free colours change with the counter
    };
    const std::vector<Case> cases = {
        {0, {2}, 3, true}, {1, {1, 2, 3}, 3, false}, {2, {1, 4}, 4, true}, {3, {}, 4, true}, {4, {}, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        std::set<std::vector<int>> outcomes;
        for (unsigned counter = 0; counter < 64; ++counter)
        {
            *math::RandomSeed() = counter;
            std::vector<int> colours = {9};
            ASSERT_EQ(mConfig.GetLevels()[c.level].ResolveChipColours(colours), OB_OK);
            ASSERT_EQ(colours.size(), c.count);
            EXPECT_TRUE(std::equal(c.forced.begin(), c.forced.end(), colours.begin()));
            EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), colours.size());
            EXPECT_TRUE(
                std::all_of(colours.begin(), colours.end(), [](int colour) { return colour >= 1 && colour <= 4; }));
            EXPECT_EQ(*math::RandomSeed(), counter + c.count - c.forced.size());
            outcomes.insert(colours);
        }
        // The counter decides: the same counter gives the same colours, and the free ones vary.
        *math::RandomSeed() = 5;
        std::vector<int> again;
        mConfig.GetLevels()[c.level].ResolveChipColours(again);
        *math::RandomSeed() = 5;
        std::vector<int> once;
        mConfig.GetLevels()[c.level].ResolveChipColours(once);
        EXPECT_EQ(again, once);
        EXPECT_EQ(outcomes.size() > 1, c.varies);
    }
    *math::RandomSeed() = 0;
}

TEST_F(GameConfigTest, FiguresBecomeAvailableFromTheirFirstQuestOnAndOnlyGrow)
{
    test::LevelSheets sheets;
    sheets.levels.clear();
    for (int num = 1; num <= 12; ++num)
    {
        std::string quests = R"(chips="4" AA="10")";
        if (num == 3 || num == 9)
            quests = R"(chips="4" F2="2")";
        if (num == 7)
            quests = R"(chips="4" AA="3" F1="1" F4="1")";
        sheets.levels.push_back(Row(num, quests));
    }
    std::reverse(sheets.levels.begin(), sheets.levels.end());
    ASSERT_EQ(Load(sheets), OB_OK);

    // Figures are made available in figure order, each from its first quest on.
    const std::vector<std::vector<int>> expected = {{}, {}, {2}, {2}, {2}, {2}, {1, 2, 4}};
    std::set<int> previous;
    for (std::size_t index = 0; index < mConfig.GetLevels().size(); ++index)
    {
        SCOPED_TRACE(index);
        const std::vector<int> figures = FiguresOf(mConfig.GetLevels()[index]);
        EXPECT_EQ(figures, index < expected.size() ? expected[index] : expected.back());
        const std::set<int> available(figures.begin(), figures.end());
        EXPECT_TRUE(std::includes(available.begin(), available.end(), previous.begin(), previous.end()));
        previous = available;
    }
}

TEST_F(GameConfigTest, AwardedStarsPayFiveTenAndFifteenCrystalsOnceSavedTogetherWithThem)
{
    struct Case
    {
        int stored;
        int reached;
        int crystals;
        int kept;
    };
    const std::vector<Case> cases = {
        {0, 1, 5, 1}, {0, 2, 15, 2}, {0, 3, 30, 3}, {1, 2, 10, 2}, {2, 3, 15, 3},
        {3, 1, 0, 3}, {2, 2, 0, 2},  {0, 0, 0, 0},  {1, 4, 0, 1},  {1, -1, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.reached);
        mProfile.Reset();
        ASSERT_EQ(mProfile.SetCrystals(100), OB_OK);
        ASSERT_EQ(mProfile.SetLevelStars(6, c.stored), OB_OK);
        EXPECT_EQ(mConfig.AwardLevelStars(6, c.reached), c.crystals);
        EXPECT_EQ(mProfile.GetLevelStars(6), c.kept);
        EXPECT_EQ(mProfile.GetCrystals(), 100 + c.crystals);
        EXPECT_EQ(mConfig.AwardLevelStars(6, c.reached), 0);
        EXPECT_EQ(mProfile.GetCrystals(), 100 + c.crystals) << "paid once";
    }

    // The stars and their crystals are saved at once, together.
    mProfile.Reset();
    ASSERT_EQ(mProfile.SetCrystals(7), OB_OK);
    EXPECT_EQ(mConfig.AwardLevelStars(6, 2), 15);
    const std::string saved = ProfilesText();
    EXPECT_NE(saved.find(R"(crystals="22")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<Level num="6" stars="2"/>)"), std::string::npos) << saved;

    // Stars the profile refuses (a level index beyond the game) earn nothing.
    EXPECT_EQ(mConfig.AwardLevelStars(GameConfig::kLevelCount, 3), 0);
    EXPECT_EQ(mProfile.GetCrystals(), 22);
    EXPECT_NE(ProfilesText().find(R"(crystals="22")"), std::string::npos);

    GameProfile::SetCurrent(nullptr);
    EXPECT_EQ(mConfig.AwardLevelStars(1, 3), 0);
    EXPECT_TRUE(LogMentions(L"No player's progress is published; the stars of level index 1 are not kept"));
}

} // namespace
