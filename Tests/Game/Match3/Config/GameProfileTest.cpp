#include "Game/Match3/Config/GameProfile.h"

#include "Core/File/Profiles.h"
#include "Core/Sound/SoundSystem.h"
#include "Tests/Game/Match3/Config/ConfigFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// A record holding stars for the first levels, in order.
std::string StarsRecord(const std::vector<int>& stars)
{
    std::string record = R"(<GameProfile crystals="0" last_cluster="0">)";
    for (std::size_t num = 0; num < stars.size(); ++num)
        record += "<Level num=\"" + std::to_string(num) + "\" stars=\"" + std::to_string(stars[num]) + "\"/>";
    return record + "</GameProfile>";
}

/// count levels of each stars, in order.
std::vector<int> Stars(int count, int each, std::vector<int> tail = {})
{
    std::vector<int> stars(static_cast<std::size_t>(count), each);
    stars.insert(stars.end(), tail.begin(), tail.end());
    return stars;
}

class GameProfileTest : public test::ConfigFixture
{
protected:
    /// Writes "profiles.xml" with the players (name, record) and current, loads the list, and
    /// loads mProfile; Load's result.
    OBResultEnum LoadPlayers(const std::vector<std::pair<std::string, std::string>>& players,
                             const std::string& current)
    {
        std::string text = "<Profiles currentProfile=\"" + current + "\">";
        for (const auto& [name, record] : players)
            text += "<Profile name=\"" + name + "\">" + record + "</Profile>";
        mFolder.WriteFile("user/profiles.xml", text + "</Profiles>");
        file::Profiles::Instance()->Load();
        return mProfile.Load();
    }

    /// Loads the one player "Ann" with record.
    OBResultEnum LoadAnn(const std::string& record) { return LoadPlayers({{"Ann", record}}, "Ann"); }

    /// Sets the sound system's volumes.
    static void SetVolumes(float sounds, float music)
    {
        SoundSystem::Instance()->SetSoundVolume(sounds);
        SoundSystem::Instance()->SetMusicVolume(music);
    }
};

const char* const kSavedAnn = R"(<Profiles currentProfile="Ann">
    <Profile name="Player01234567890123456789"/>
    <Profile name="Ann">
        <GameProfile crystals="25" last_cluster="1" sounds_volume="0.250000" music_volume="0.300000" is_windowed="1">
            <Level num="0" stars="0"/>
            <Level num="1" stars="0"/>
            <Level num="2" stars="0"/>
            <Level num="3" stars="0"/>
            <Level num="4" stars="2"/>
            <SlotMachine num="3"/>
            <SlotMachine num="7"/>
            <BonusUpgrade num="0" upgrade="0"/>
            <BonusUpgrade num="1" upgrade="0"/>
            <BonusUpgrade num="2" upgrade="0"/>
            <BonusUpgrade num="3" upgrade="2"/>
            <BonusUpgrade num="4" upgrade="0"/>
            <BonusUpgrade num="5" upgrade="0"/>
            <BonusUpgrade num="6" upgrade="5"/>
            <Tutorial level="1" complete="1"/>
            <Tutorial level="15" complete="1"/>
        </GameProfile>
    </Profile>
</Profiles>
)";

TEST_F(GameProfileTest, EverySetterSavesAndTheSavedRecordLoadsBackWhole)
{
    SetVolumes(0.25f, 0.3f);
    mProfile.SetWindowModeQuery([] { return true; });
    file::Profiles::Instance()->SetCurrentProfile(L"Ann");
    ASSERT_EQ(mProfile.SetLevelStars(4, 2), OB_OK);
    ASSERT_EQ(mProfile.MarkSlotMachineBought(7), OB_OK);
    ASSERT_EQ(mProfile.MarkSlotMachineBought(3), OB_OK);
    ASSERT_EQ(mProfile.SetUpgradeLevel(3, 2), OB_OK);
    ASSERT_EQ(mProfile.SetUpgradeLevel(6, 5), OB_OK);
    ASSERT_EQ(mProfile.CompleteTutorial(15), OB_OK);
    ASSERT_EQ(mProfile.CompleteTutorial(1), OB_OK);
    ASSERT_EQ(mProfile.SetCrystals(25), OB_OK);
    ASSERT_EQ(mProfile.SetLastCluster(1), OB_OK);
    EXPECT_EQ(ProfilesText(), kSavedAnn);

    Restart();
    GameProfile loaded;
    loaded.SetWindowModeQuery([] { return true; });
    ASSERT_EQ(loaded.Load(), OB_OK);
    EXPECT_EQ(loaded.GetStoredLevelCount(), 5);
    EXPECT_EQ(loaded.GetLevelStars(4), 2);
    EXPECT_EQ(loaded.GetLevelStars(3), 0);
    EXPECT_EQ(loaded.GetLevelStars(5), 0);
    EXPECT_TRUE(loaded.IsSlotMachineBought(3));
    EXPECT_FALSE(loaded.IsSlotMachineBought(4));
    EXPECT_EQ(loaded.GetUpgradeLevel(3), 2);
    EXPECT_EQ(loaded.GetUpgradeLevel(6), 5);
    EXPECT_EQ(loaded.GetUpgradeLevel(7), 0);
    EXPECT_TRUE(loaded.IsTutorialComplete(15));
    EXPECT_FALSE(loaded.IsTutorialComplete(2));
    EXPECT_EQ(loaded.GetCrystals(), 25);
    EXPECT_EQ(loaded.GetLastCluster(), 1);
    SetVolumes(0.25f, 0.3f);
    ASSERT_EQ(loaded.Save(), OB_OK);
    EXPECT_EQ(ProfilesText(), kSavedAnn);
}

TEST_F(GameProfileTest, TheWindowModeComesFromTheQueryElseFromTheRecord)
{
    struct Case
    {
        const char* stored;
        std::function<bool()> query;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {R"(is_windowed="1")", nullptr, R"(is_windowed="1")"},
        {R"(is_windowed="true")", nullptr, R"(is_windowed="0")"},
        {"", nullptr, R"(is_windowed="0")"},
        {R"(is_windowed="1")", [] { return false; }, R"(is_windowed="0")"},
        {"", [] { return true; }, R"(is_windowed="1")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        GameProfile profile;
        profile.SetWindowModeQuery(c.query);
        LoadAnn(std::string(R"(<GameProfile crystals="0" last_cluster="0" )") + c.stored + "/>");
        ASSERT_EQ(profile.Save(), OB_OK);
        EXPECT_NE(ProfilesText().find(c.saved), std::string::npos);
    }
}

TEST_F(GameProfileTest, TutorialsAreCompleteOnlyForOneOrTrue)
{
    ASSERT_EQ(LoadAnn(R"(<GameProfile crystals="0" last_cluster="0">
        <Tutorial level="1" complete="1"/><Tutorial level="2" complete="true"/><Tutorial level="3" complete="TRUE"/>
        <Tutorial level="4" complete="yes"/><Tutorial level="5" complete="0"/><Tutorial level="6" complete=""/>
        </GameProfile>)"),
              OB_OK);
    const std::vector<bool> complete = {false, true, true, false, false, false, false, false};
    for (int id = 0; id < static_cast<int>(complete.size()); ++id)
        EXPECT_EQ(mProfile.IsTutorialComplete(id), complete[static_cast<std::size_t>(id)]) << id;
    ASSERT_EQ(mProfile.Save(), OB_OK);
    EXPECT_NE(ProfilesText().find(R"(<Tutorial level="2" complete="1"/>)"), std::string::npos);
    EXPECT_NE(ProfilesText().find(R"(<Tutorial level="4" complete="0"/>)"), std::string::npos);
}

TEST_F(GameProfileTest, ChaptersOpenWithTheThresholdAndTwentyStoredLevelsPerChapterBefore)
{
    struct Case
    {
        const char* what;
        std::vector<int> stars;
        bool configured; ///< the configuration's threshold of 40 is published, else 35 holds
        int cluster;
        int clusterStars;
        bool locked;
    };
    const std::vector<Case> cases = {
        {"the first chapter, no stars", {}, true, 0, 0, false},
        {"the second chapter, no stars", {}, true, 1, 0, true},
        {"just the threshold", Stars(20, 2), true, 1, 0, false},
        {"one star short", Stars(19, 2, {1}), true, 1, 0, true},
        {"the default threshold", Stars(19, 2, {1}), false, 1, 0, false},
        {"the default threshold, short", Stars(17, 2, {0, 0, 0}), false, 1, 0, true},
        {"nineteen levels stored", Stars(19, 3), true, 1, 0, true},
        {"a short chapter's stars", Stars(20, 3, {1, 2, 3, 1, 1}), true, 1, 8, false},
        {"the chapter before is weak", Stars(20, 3, Stars(20, 1)), true, 2, 0, true},
        {"the last chapter", Stars(140, 3), true, 7, 0, false},
        {"after the last chapter", Stars(160, 3), true, 8, 0, true},
        {"before the first chapter", Stars(160, 3), true, -1, 0, true},
    };
    test::LevelSheets sheets;
    WriteLevels(sheets);
    tinyxml2::XMLDocument game;
    game.Parse(GameDocumentText());
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(LoadAnn(StarsRecord(c.stars)), OB_OK);
        GameConfig::SetCurrent(c.configured ? &mConfig : nullptr);
        EXPECT_EQ(mProfile.IsClusterLocked(c.cluster), c.locked);
        EXPECT_EQ(mProfile.GetClusterStars(c.cluster), c.clusterStars);
    }
}

TEST_F(GameProfileTest, ADamagedRecordIsNeitherTakenNorWrittenOver)
{
    ASSERT_EQ(LoadAnn(R"(<GameProfile crystals="12" last_cluster="1"><Level num="0" stars="3"/>
        <BonusUpgrade num="2" upgrade="4"/><Tutorial level="1" complete="1"/></GameProfile>)"),
              OB_OK);
    struct Case
    {
        const char* record;
        std::wstring logged;
    };
    const std::wstring bad = L"profiles.xml, player \"Bob\", element ";
    // clang-format off
    const std::vector<Case> cases = {
        {R"(<GameProfile last_cluster="0"/>)", L"\"GameProfile\" on line 1, attribute \"crystals\": the attribute is missing"},
        {R"(<GameProfile crystals="3"/>)", L"\"GameProfile\" on line 1, attribute \"last_cluster\": the attribute is missing"},
        {R"(<GameProfile crystals="3" last_cluster="9"/>)", L"\"GameProfile\" on line 1, attribute \"last_cluster\": 9 is outside 0..8"},
        {R"(<GameProfile crystals="3" last_cluster="-1"/>)", L"\"GameProfile\" on line 1, attribute \"last_cluster\": -1 is outside 0..8"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Level num="0" stars="1"/><Level num="1"/></GameProfile>)",
         L"\"Level\" on line 1, attribute \"stars\": the attribute is missing"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Level num="-1" stars="1"/></GameProfile>)",
         L"\"Level\" on line 1, attribute \"num\": -1 is outside 0..159"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Level num="160" stars="1"/></GameProfile>)",
         L"\"Level\" on line 1, attribute \"num\": 160 is outside 0..159"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Level num="2" stars="4"/></GameProfile>)",
         L"\"Level\" on line 1, attribute \"stars\": 4 is outside 0..3"},
        {R"(<GameProfile crystals="3" last_cluster="0"><SlotMachine/></GameProfile>)",
         L"\"SlotMachine\" on line 1, attribute \"num\": the attribute is missing"},
        {R"(<GameProfile crystals="3" last_cluster="0"><SlotMachine num="200"/></GameProfile>)",
         L"\"SlotMachine\" on line 1, attribute \"num\": 200 is outside 0..159"},
        {R"(<GameProfile crystals="3" last_cluster="0"><BonusUpgrade num="7" upgrade="1"/></GameProfile>)",
         L"\"BonusUpgrade\" on line 1, attribute \"num\": 7 is outside 0..6"},
        {R"(<GameProfile crystals="3" last_cluster="0"><BonusUpgrade num="1" upgrade="6"/></GameProfile>)",
         L"\"BonusUpgrade\" on line 1, attribute \"upgrade\": 6 is outside 0..5"},
        {R"(<GameProfile crystals="3" last_cluster="0"><BonusUpgrade num="1"/></GameProfile>)",
         L"\"BonusUpgrade\" on line 1, attribute \"upgrade\": the attribute is missing"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Tutorial level="1"/></GameProfile>)",
         L"\"Tutorial\" on line 1, attribute \"complete\": the attribute is missing"},
        {R"(<GameProfile crystals="3" last_cluster="0"><Tutorial complete="1"/></GameProfile>)",
         L"\"Tutorial\" on line 1, attribute \"level\": the attribute is missing"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        ClearLog();
        EXPECT_EQ(LoadPlayers({{"Ann", ""}, {"Bob", c.record}}, "Bob"), OB_FAIL);
        EXPECT_TRUE(LogMentions(bad + c.logged + L"; the player's progress is not loaded"));
        // What was loaded before stays whole.
        EXPECT_EQ(mProfile.GetCrystals(), 12);
        EXPECT_EQ(mProfile.GetLastCluster(), 1);
        EXPECT_EQ(mProfile.GetLevelStars(0), 3);
        EXPECT_EQ(mProfile.GetUpgradeLevel(2), 4);
        EXPECT_TRUE(mProfile.IsTutorialComplete(1));
        // Neither setters nor a save write over the damaged record.
        const std::string before = ProfilesText();
        EXPECT_EQ(mProfile.SetLastCluster(1), OB_FAIL);
        EXPECT_EQ(mProfile.Save(), OB_FAIL);
        EXPECT_TRUE(LogMentions(L"The progress of player \"Bob\" could not be loaded; it is not written over"));
        EXPECT_EQ(ProfilesText(), before);
    }
    // A reset (a new player's start) writes again.
    mProfile.Reset();
    EXPECT_EQ(mProfile.SetCrystals(1), OB_OK);
    EXPECT_NE(ProfilesText().find(R"(<GameProfile crystals="1" last_cluster="0")"), std::string::npos);
}

TEST_F(GameProfileTest, ALoadedProgressKeepsNothingOfThePreviousPlayer)
{
    const std::string ann = R"(<GameProfile crystals="40" last_cluster="2"><Level num="3" stars="2"/>
        <SlotMachine num="2"/><BonusUpgrade num="0" upgrade="3"/><BonusUpgrade num="5" upgrade="1"/>
        <Tutorial level="0" complete="1"/><Tutorial level="6" complete="1"/></GameProfile>)";
    const std::string bob = R"(<GameProfile crystals="5" last_cluster="0"><BonusUpgrade num="5" upgrade="2"/>
        <Tutorial level="2" complete="1"/></GameProfile>)";
    ASSERT_EQ(LoadPlayers({{"Ann", ann}, {"Bob", bob}, {"Cara", ""}}, "Ann"), OB_OK);
    mProfile.SetPaused();
    ASSERT_EQ(mProfile.GetUpgradeLevel(0), 3);

    file::Profiles::Instance()->SetCurrentProfile(L"Bob");
    ASSERT_EQ(mProfile.Load(), OB_OK);
    EXPECT_EQ(mProfile.GetCrystals(), 5);
    EXPECT_EQ(mProfile.GetLastCluster(), 0);
    EXPECT_EQ(mProfile.GetStoredLevelCount(), 0);
    EXPECT_FALSE(mProfile.IsSlotMachineBought(2));
    EXPECT_EQ(mProfile.GetUpgradeLevel(0), 0);
    EXPECT_EQ(mProfile.GetUpgradeLevel(5), 2);
    EXPECT_FALSE(mProfile.IsTutorialComplete(0));
    EXPECT_FALSE(mProfile.IsTutorialComplete(6));
    EXPECT_TRUE(mProfile.IsTutorialComplete(2));

    file::Profiles::Instance()->SetCurrentProfile(L"Cara");
    ASSERT_EQ(mProfile.Load(), OB_OK);
    EXPECT_EQ(mProfile.GetCrystals(), 0);
    EXPECT_EQ(mProfile.GetUpgradeLevel(5), 0);
    EXPECT_FALSE(mProfile.IsTutorialComplete(2));
    // The pause belongs to the application, not to a player.
    EXPECT_TRUE(mProfile.IsPaused());
    mProfile.Reset();
    EXPECT_TRUE(mProfile.IsPaused());
    mProfile.ClearPaused();
    EXPECT_FALSE(mProfile.IsPaused());
}

TEST_F(GameProfileTest, TakingAnotherPlayerStartsFromNothingEvenWhenTheRecordCannotBeRead)
{
    const std::string ann = R"(<GameProfile crystals="40" last_cluster="2"><Level num="3" stars="2"/>
        <BonusUpgrade num="5" upgrade="1"/><Tutorial level="6" complete="1"/></GameProfile>)";
    const std::string damaged = R"(<GameProfile crystals="3" last_cluster="0"><Level num="0"/></GameProfile>)";
    ASSERT_EQ(LoadPlayers({{"Ann", ann}, {"Bob", damaged}, {"Cara", ""}}, "Ann"), OB_OK);
    // Each step takes a player, then the result and what of the progress is there.
    const struct
    {
        const char* player;
        OBResultEnum result;
        int crystals;
        bool tutorial;
    } steps[] = {{"Bob", OB_FAIL, 0, false}, {"Ann", OB_OK, 40, true}, {"Cara", OB_OK, 0, false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.player);
        file::Profiles::Instance()->SetCurrentProfile(
            std::wstring(step.player, step.player + std::strlen(step.player)));
        EXPECT_EQ(mProfile.TakeCurrentPlayer(), step.result);
        EXPECT_EQ(mProfile.GetCrystals(), step.crystals);
        EXPECT_EQ(mProfile.IsTutorialComplete(6), step.tutorial);
        EXPECT_EQ(mProfile.GetUpgradeLevel(5), step.tutorial ? 1 : 0);
    }
    // Bob's unreadable record is kept aside once, and Bob plays on from a saved fresh record.
    const std::string saved = ProfilesText();
    EXPECT_NE(saved.find(R"(<DamagedGameProfile crystals="3")"), std::string::npos);
    file::Profiles::Instance()->SetCurrentProfile(L"Bob");
    EXPECT_EQ(mProfile.TakeCurrentPlayer(), OB_OK);
    EXPECT_EQ(mProfile.SetCrystals(2), OB_OK);
    EXPECT_NE(ProfilesText().find(R"(<DamagedGameProfile crystals="3")"), std::string::npos);
}

TEST_F(GameProfileTest, SettingsOutOfRangeAreRefusedAndNothingIsSaved)
{
    struct Case
    {
        const char* what;
        std::function<OBResultEnum(GameProfile&)> set;
        std::wstring logged;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"stars beyond the last level", [](GameProfile& p) { return p.SetLevelStars(160, 1); },
         L"Level index of stars 160 is outside 0..159"},
        {"stars before the first level", [](GameProfile& p) { return p.SetLevelStars(-1, 1); },
         L"Level index of stars -1 is outside 0..159"},
        {"four stars", [](GameProfile& p) { return p.SetLevelStars(0, 4); }, L"Stars of a level 4 is outside 0..3"},
        {"an eighth upgrade", [](GameProfile& p) { return p.SetUpgradeLevel(7, 1); }, L"Upgrade kind 7 is outside 0..6"},
        {"a sixth upgrade level", [](GameProfile& p) { return p.SetUpgradeLevel(0, 6); },
         L"Upgrade level 6 is outside 0..5"},
        {"a chapter after the last", [](GameProfile& p) { return p.SetLastCluster(9); }, L"Last chapter 9 is outside 0..8"},
        {"an eighth upgrade bought", [](GameProfile& p) { return p.BuyUpgrade(7, 0); }, L"Upgrade kind 7 is outside 0..6"},
        {"an upgrade dearer than the crystals", [](GameProfile& p) { return p.BuyUpgrade(0, 1); },
         L"Level 1 of upgrade kind 0 costs 1 crystals and the player has 0"},
        {"an upgrade at a negative price", [](GameProfile& p) { return p.BuyUpgrade(3, -5); },
         L"Level 1 of upgrade kind 3 costs -5 crystals and the player has 0"},
        {"a slot beyond the last level", [](GameProfile& p) { return p.MarkSlotMachineBought(160); },
         L"Level index of a bought fifth slot 160 is outside 0..159"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.set(mProfile), OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged + L"; the progress is left as it was"));
    }
    EXPECT_EQ(mProfile.GetStoredLevelCount(), 0);
    EXPECT_EQ(mProfile.GetLastCluster(), 0);
    EXPECT_EQ(ProfilesText(), "");
}

TEST_F(GameProfileTest, APurchaseRaisesTheLevelAndTakesTheCrystalsInOneSave)
{
    ASSERT_EQ(LoadAnn(""), OB_OK);
    ASSERT_EQ(mProfile.SetUpgradeLevel(2, 4), OB_OK);
    ASSERT_EQ(mProfile.SetCrystals(30), OB_OK);
    int saves = 0;
    mProfile.SetWindowModeQuery([&saves] { return ++saves, false; });
    EXPECT_EQ(mProfile.BuyUpgrade(2, 30), OB_OK);
    EXPECT_EQ(saves, 1);
    EXPECT_NE(ProfilesText().find(R"(<GameProfile crystals="0")"), std::string::npos);
    EXPECT_NE(ProfilesText().find(R"(<BonusUpgrade num="2" upgrade="5"/>)"), std::string::npos);
    // The top level has no next one, even for nothing.
    EXPECT_EQ(mProfile.BuyUpgrade(2, 0), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"Upgrade level 6 is outside 0..5; the progress is left as it was"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(mProfile.GetUpgradeLevel(2), 5);
}

TEST_F(GameProfileTest, WithoutAPlayerNothingIsReadOrWrittenAndAFailedSaveIsReported)
{
    RestartEngine();
    mProfile.Reset();
    EXPECT_EQ(mProfile.SetCrystals(7), OB_OK);
    EXPECT_EQ(mProfile.Load(), OB_OK);
    EXPECT_EQ(mProfile.GetCrystals(), 7);
    EXPECT_TRUE(LogMentions(L"There is no current player; the progress is not saved"));
    EXPECT_TRUE(LogMentions(L"There is no current player; the progress is left as it was"));
    EXPECT_EQ(ProfilesText().find("GameProfile"), std::string::npos);

    // A players' list without a user folder cannot be saved.
    file::Profiles::Instance()->Load();
    EXPECT_EQ(mProfile.SetCrystals(8), OB_FAIL);
}

} // namespace
