// The road from the main menu through a level and back, on the real game drawn on the Direct3D
// stand-in, driven by the headless player's mouse alone: the dialogs are only read. Its pictures
// ("player_main_menu.png", "player_level_start.png", "player_summary.png",
// "player_level_select_open.png", "player_level_select_locked.png") are left in the tests' build
// folder for a person to look at.
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/App/Game.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/Level/SummaryStar.h"
#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Tests/Game/Shell/Play/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

class LevelRoadTest : public test::PlayFixture
{
protected:
    /// Starts the game on the Direct3D stand-in with Ann's progress (record: the inside of her
    /// "GameProfile"; empty, nothing played) and passes the splash; the main menu then stands
    /// with its buttons shown.
    void StartWithAnn(const std::string& record)
    {
        WriteProfiles("<Profiles currentProfile=\"Ann\"><Profile name=\"Ann\">" + record + "</Profile></Profiles>");
        StartAtTheMenu();
    }

    /// Starts the game on the Direct3D stand-in and passes the splash; the main menu then stands
    /// with its buttons shown.
    void StartAtTheMenu()
    {
        test::HeadlessPlayer::Seed(1);
        StartPlaying(true, {}, kPictureFrame);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Until([this] { return Menu() != nullptr && Menu()->GetMenuAlpha() >= 1.0f; }, 5.0f));
    }

    /// The main menu when it is the game's screen, or null.
    MainMenu* Menu() const { return dynamic_cast<MainMenu*>(mGame->GetBoard()); }

    /// Ticks for seconds of game time.
    void Run(float seconds)
    {
        for (float run = 0.0f; run < seconds && mPlayer->Tick(); run += kPictureFrame)
        {
        }
    }

    /// Ticks until done holds, for at most seconds; whether it does.
    bool Until(const std::function<bool()>& done, float seconds)
    {
        for (float run = 0.0f; run < seconds; run += kPictureFrame)
        {
            if (done())
                return true;
            if (!mPlayer->Tick())
                return false;
        }
        return done();
    }

    /// A dialog of kind Shown standing on the screen, its show effect over; null (a test
    /// failure) when none comes within 5 s.
    template <typename Shown>
    Shown* AwaitDialog()
    {
        if (!Until([this] { return FindShown<Shown>() != nullptr; }, 5.0f))
        {
            ADD_FAILURE() << "no " << typeid(Shown).name() << " came";
            return nullptr;
        }
        Run(1.0f);
        return FindShown<Shown>();
    }

    /// Turns the pages of the tutorial standing over the screen until it has gone.
    void TurnTutorialPages()
    {
        for (int page = 0; page < 4 && FindShown<TutorialDialog>() != nullptr; ++page)
        {
            mPlayer->ClickElement(L"data/gui/tutorial", L"buttons/next/in");
            Run(1.0f);
        }
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr) << "the tutorial closes on its last page";
    }

    /// Clicks the level select's button of the page's position.
    void ClickLevel(const LevelSelectDialog& select, int position)
    {
        const math::Vector3& pivot = select.GetButton(position)->GetPosition();
        mPlayer->Click({pivot.x, pivot.y});
    }

    /// The "last_cluster" of Ann's record in "profiles.xml" on disk.
    std::string SavedLastChapter() const
    {
        const std::string text = mFolder.ReadFile(kProfilesFile);
        const std::string name = "last_cluster=\"";
        const std::size_t at = text.find(name);
        if (at == std::string::npos)
            return "none";
        return text.substr(at + name.size(), text.find('"', at + name.size()) - at - name.size());
    }
};

TEST_F(LevelRoadTest, FromTheMenuThroughAWonFirstLevelToTheSecondLevelsStartAndBackIntoTheLevelSelect)
{
    StartWithAnn("");
    Run(1.0f);
    Shoot("main_menu");

    // Play: the first level's start, and its play button: the level.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
    const LevelStartDialog* start = AwaitDialog<LevelStartDialog>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetLevel(), 0);
    Run(1.5f);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"start/done/sh"));
    ASSERT_TRUE(Until([this] { return FindShown<GameScreen>() != nullptr; }, 5.0f));
    EXPECT_EQ(FindShown<GameScreen>()->GetLevel(), 0);

    // Played to a win, its tutorial's pages turned on the way.
    const test::HeadlessPlayer::Outcome outcome = mPlayer->PlayToSummary();
    ASSERT_TRUE(outcome.finished);
    ASSERT_EQ(outcome.stars, 3) << "a score of " << outcome.score << " in " << outcome.moves << " moves";
    const LevelSummaryDialog* summary = FindShown<LevelSummaryDialog>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetLevel(), 0);

    // The score counts up over the frames to the level's score, and the stars fill.
    std::vector<unsigned> counted;
    std::vector<unsigned> filled{0};
    for (float shown = 0.0f; shown < 4.0f && mPlayer->Tick(); shown += kPictureFrame)
    {
        const std::wstring text = summary->GetScoreText()->GetText();
        if (!text.empty() && (counted.empty() || std::to_wstring(counted.back()) != text))
            counted.push_back(static_cast<unsigned>(std::stoul(text)));
        unsigned units = 0;
        for (const auto& star : summary->GetStars())
            units += star->GetFill()->GetValue();
        EXPECT_GE(units, filled.back()) << "the stars never empty";
        if (units != filled.back())
            filled.push_back(units);
    }
    ASSERT_FALSE(counted.empty());
    EXPECT_GE(counted.size(), 10u) << "the score counts over many frames";
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end())) << "the score only rises";
    EXPECT_EQ(counted.back(), outcome.score);
    EXPECT_GE(filled.size(), 4u) << "the stars fill over several frames";
    EXPECT_EQ(filled.back(), 3 * LevelSummaryDialog::kStarUnits) << "three full stars";
    Shoot("summary");

    // Next: the upgrade shop, its tutorial first; its done button: the second level's start.
    ASSERT_NE(summary->GetNextButton(), nullptr);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"end/next/next_in"));
    ASSERT_NE(AwaitDialog<UpgradeDialog>(), nullptr);
    TurnTutorialPages();
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/upgrade", L"done/in"));
    start = AwaitDialog<LevelStartDialog>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetLevel(), 1);
    EXPECT_EQ(FindShown<UpgradeDialog>(), nullptr);

    // Its back button during a level: the main menu fades in and goes on into the level select,
    // the first chapter with the second level lit and the third locked.
    Run(1.5f);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"start/menu/sh"));
    ASSERT_TRUE(Until([this] { return Menu() != nullptr; }, 5.0f));
    EXPECT_TRUE(mGame->IsInMenu());
    const LevelSelectDialog* select = AwaitDialog<LevelSelectDialog>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetCurrentChapter(), 0);
    EXPECT_EQ(select->GetButton(0)->GetStars(), 3);
    EXPECT_FALSE(select->GetButton(1)->IsLocked());
    EXPECT_TRUE(select->GetButton(2)->IsLocked());
    EXPECT_FALSE(LogMentions(L"cannot"));
}

TEST_F(LevelRoadTest, AFinishedFirstChapterOpensTheSecondAndTheChapterLastShownIsKeptForTheNextGame)
{
    std::string won = "<GameProfile crystals=\"0\" last_cluster=\"1\">";
    for (int level = 0; level < 20; ++level)
        won += "<Level num=\"" + std::to_string(level) + "\" stars=\"3\"/>";
    StartWithAnn(won + "</GameProfile>");

    // Play: the level select on the second chapter, open. Each step: the arrow clicked, the
    // chapter shown, its stars, whether it is locked, and the last chapter in "profiles.xml".
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
    LevelSelectDialog* select = AwaitDialog<LevelSelectDialog>();
    ASSERT_NE(select, nullptr);
    const struct
    {
        const wchar_t* arrow; ///< null: the page as it opened
        int chapter;
        const wchar_t* stars;
        bool locked;
        const char* saved;
        const char* picture; ///< null: none
    } steps[] = {
        {nullptr, 1, L"0/60", false, "1", nullptr},
        {L"arrow_left/in", 0, L"60/60", false, "0", "level_select_open"},
        {L"arrow_right/in", 1, L"0/60", false, "1", nullptr},
        {L"arrow_right/in", 2, L"0/60", true, "2", "level_select_locked"},
        {L"arrow_left/in", 1, L"0/60", false, "1", nullptr},
        {L"arrow_left/in", 0, L"60/60", false, "0", nullptr},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE("chapter index " + std::to_string(step.chapter));
        if (step.arrow != nullptr)
        {
            ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/level_select", step.arrow));
            Run(0.6f);
        }
        EXPECT_EQ(select->GetCurrentChapter(), step.chapter);
        EXPECT_EQ(select->GetStarsText()->GetText(), step.stars);
        EXPECT_EQ(select->GetLock()->IsLocked(), step.locked);
        EXPECT_EQ(SavedLastChapter(), step.saved);
        if (step.picture != nullptr)
            Shoot(step.picture);
    }

    // The eighteenth level's button: its start with three quests, which have flown in.
    ClickLevel(*select, 17);
    const LevelStartDialog* start = AwaitDialog<LevelStartDialog>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetLevel(), 17);
    EXPECT_EQ(start->GetQuestCells().size(), 3u);
    mPlayer->MoveTo({980.0f, 740.0f}); // off the play button, which it came to rest on
    Run(2.0f);
    Shoot("level_start");

    // Back: the level select again on the first chapter; its menu button: the main menu.
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/start_end", L"start/menu/sh"));
    select = AwaitDialog<LevelSelectDialog>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetCurrentChapter(), 0);
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/level_select", L"menu/in"));
    ASSERT_TRUE(Until([this] { return FindShown<LevelSelectDialog>() == nullptr && Menu()->AreButtonsShown(); }, 3.0f));

    // The game ends and keeps the chapter; a new game on the same folder opens on it.
    mPlayer.reset();
    RestartEngine();
    EXPECT_EQ(SavedLastChapter(), "0");
    StartAtTheMenu();
    ASSERT_TRUE(mPlayer->ClickElement(L"data/gui/main_menu", L"buttons/play/sh"));
    select = AwaitDialog<LevelSelectDialog>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetCurrentChapter(), 0);
    EXPECT_EQ(select->GetStarsText()->GetText(), L"60/60");
    EXPECT_FALSE(LogMentions(L"cannot"));
}

} // namespace
