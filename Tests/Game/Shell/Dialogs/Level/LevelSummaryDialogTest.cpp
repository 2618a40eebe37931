#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/QuestCell.h"
#include "Game/Shell/Dialogs/Level/SummaryStar.h"
#include "Game/Shell/Dialogs/LevelSummaryDialogListener.h"
#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// Counts the replays it is asked for.
class ReplayProbe : public LevelSummaryDialogListener
{
public:
    OBResultEnum OnReplay() override
    {
        ++replays;
        return OB_OK;
    }
    int replays = 0;
};

/// A level's result of quests reaching progress of targets (kind 0 each).
LevelResult Result(int score, const std::vector<std::pair<unsigned, unsigned>>& quests)
{
    LevelResult result(score);
    for (const auto& [progress, target] : quests)
        result.AddQuest(0, target, progress);
    return result;
}

/// The level summary of the generated data set, opened by the navigator.
class LevelSummaryDialogTest : public test::LevelDialogFixture
{
protected:
    /// Opens the summary of level with result and lets its show effect end.
    LevelSummaryDialog* Open(int level, const LevelResult& result)
    {
        EXPECT_EQ(mNavigator->ShowLevelSummary(level, result, &mReplays, nullptr), OB_OK);
        return WaitShown<LevelSummaryDialog>();
    }

    /// Ends the dialog on top and lets it go.
    void Close()
    {
        if (LevelSummaryDialog* dialog = FindShown<LevelSummaryDialog>())
            dialog->EndDialog(true);
        Wait(0.3f);
    }

    /// The stars' fills, in order.
    static std::vector<unsigned> Fills(const LevelSummaryDialog& dialog)
    {
        std::vector<unsigned> fills;
        for (const std::unique_ptr<SummaryStar>& star : dialog.GetStars())
            fills.push_back(star->GetFill()->GetValue());
        return fills;
    }

    /// Whether each star's sparkle and glow play, in order.
    static std::vector<bool> Playing(const LevelSummaryDialog& dialog)
    {
        std::vector<bool> playing;
        for (const std::unique_ptr<SummaryStar>& star : dialog.GetStars())
        {
            const bool sparkle = star->GetSparkle()->GetState() == render::ParticleEmitter::STATE_PLAYING;
            const bool glow = star->GetGlow()->GetState() == render::ParticleEmitter::STATE_PLAYING;
            EXPECT_EQ(sparkle, glow);
            playing.push_back(sparkle);
        }
        return playing;
    }

    ReplayProbe mReplays;
};

TEST_F(LevelSummaryDialogTest, TheStarsShowSevenUnitsEachOfTheCountedRating)
{
    const struct
    {
        float rating;
        unsigned units;
    } ratings[] = {{0.0f, 0}, {1.0f, 7}, {1.5f, 10}, {2.999f, 20}, {3.0f, 21}, {3.5f, 21}, {-1.0f, 0}};
    for (const auto& rating : ratings)
        EXPECT_EQ(LevelSummaryDialog::StarUnits(21, rating.rating), rating.units) << rating.rating;

    // Once the counts have run: none, the first full and three sevenths of the second, all.
    const struct
    {
        unsigned progress;
        std::vector<unsigned> fills;
        std::vector<bool> playing;
    } results[] = {
        {0, {0, 0, 0}, {false, false, false}},
        {5, {7, 3, 0}, {true, false, false}},
        {10, {7, 7, 7}, {true, true, true}},
    };
    for (const auto& played : results)
    {
        SCOPED_TRACE(testing::Message() << played.progress << " of 10");
        LevelSummaryDialog* dialog = Open(7, Result(500, {{played.progress, 10}}));
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->GetStars().size(), 3u);
        EXPECT_EQ(Fills(*dialog), (std::vector<unsigned>{0, 0, 0})) << "before the counts";
        Wait(0.7f);
        const std::vector<unsigned> counting = Fills(*dialog);
        const bool filling = counting[0] + counting[1] + counting[2] > 0 && counting[2] < 7;
        EXPECT_EQ(filling, played.progress > 0) << "filling as it counts";
        Wait(0.3f);
        EXPECT_EQ(Fills(*dialog), played.fills);
        EXPECT_EQ(Playing(*dialog), played.playing);
        Close();
    }
}

TEST_F(LevelSummaryDialogTest, TheCrystalsAreAwardedOnceSavedWithTheStarsAndNoneForAReplayedThreeStarLevel)
{
    // Two stars on a fresh level: 5 + 10 crystals, kept with the stars at once.
    LevelSummaryDialog* dialog = Open(2, Result(800, {{7, 10}}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCrystalsEarned(), 15);
    ASSERT_NE(dialog->GetCrystalsText(), nullptr);
    EXPECT_EQ(dialog->GetCrystalsText()->GetText(), L"15");
    EXPECT_EQ(mProfile.GetCrystals(), 15);
    EXPECT_EQ(mProfile.GetLevelStars(2), 2);
    const std::string saved = mFolder.ReadFile("user/profiles.xml");
    EXPECT_NE(saved.find(R"(crystals="15")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<Level num="2" stars="2"/>)"), std::string::npos) << saved;
    // No button pressed: the frames run on, the dialog goes, nothing more is paid.
    Wait(4.0f);
    EXPECT_EQ(mProfile.GetCrystals(), 15);
    Close();
    EXPECT_EQ(mProfile.GetCrystals(), 15);

    // The third star pays its 15; replaying the three-star level pays nothing.
    const struct
    {
        const wchar_t* shown;
        int crystals;
    } replays[] = {{L"15", 30}, {L"0", 30}};
    for (const auto& replay : replays)
    {
        dialog = Open(2, Result(900, {{10, 10}}));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCrystalsText()->GetText(), replay.shown);
        EXPECT_EQ(mProfile.GetCrystals(), replay.crystals);
        EXPECT_EQ(mProfile.GetLevelStars(2), 3);
        Close();
    }
}

TEST_F(LevelSummaryDialogTest, ALostLevelHasTheLosersTitleAndNoNextButMenuAndRestartWork)
{
    const struct
    {
        const wchar_t* button;
        int result;
        int replays;
        std::vector<std::string> asked;
    } buttons[] = {
        {L"end/restart/restart_in", LevelSummaryDialog::RESULT_RESTART, 1, {}},
        {L"end/menu/menu_in", LevelSummaryDialog::RESULT_MAIN_MENU, 0, {"main menu faded in with buttons"}},
    };
    for (const auto& button : buttons)
    {
        SCOPED_TRACE(std::string(button.button, button.button + std::wcslen(button.button)));
        mReplays.replays = 0;
        mFlow.asked.clear();
        LevelSummaryDialog* dialog = Open(4, Result(300, {{1, 10}}));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTitle()->GetText(), gui::GetGuiText(L"LoserTitle"));
        EXPECT_EQ(dialog->GetNextButton(), nullptr);
        EXPECT_FALSE(dialog->OffersNext());
        Click(L"end/next/next_in");
        EXPECT_FALSE(dialog->IsEnding()) << "there is no next";
        Click(button.button);
        EXPECT_EQ(dialog->GetResult(), button.result);
        Wait(0.2f);
        EXPECT_EQ(mReplays.replays, 0) << "the hide effect still plays";
        EXPECT_TRUE(mFlow.asked.empty());
        Wait(0.1f);
        EXPECT_EQ(mReplays.replays, button.replays);
        EXPECT_EQ(mFlow.asked, button.asked);
        EXPECT_EQ(Dialogs(), "");
    }
}

TEST_F(LevelSummaryDialogTest, NextLeadsToTheShopTheNextLevelOrBackToTheMenuOnTheNextChapter)
{
    // After the first level: the upgrade shop, in the summary's place.
    LevelSummaryDialog* dialog = Open(0, Result(700, {{10, 10}}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle()->GetText(), gui::GetGuiText(L"WinnerTitle"));
    ClickForResult(L"end/next/next_in");
    Wait(0.3f);
    EXPECT_TRUE(Dialogs().find("UpgradeDialog") != std::string::npos ||
                LogTexts().back().find(L"UpgradeDialog") != std::wstring::npos);
    Close();

    // After level 18: the start of level 19 takes its place, the dim never lifting.
    dialog = Open(18, Result(700, {{10, 10}}));
    ASSERT_NE(dialog, nullptr);
    Click(L"end/next/next_in");
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
    Wait(0.3f);
    EXPECT_EQ(Dialogs(), "LevelStartDialog");
    ASSERT_NE(FindShown<LevelStartDialog>(), nullptr);
    EXPECT_EQ(FindShown<LevelStartDialog>()->GetLevel(), 19);
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
    FindShown<LevelStartDialog>()->EndDialog(true);
    Wait(0.3f);

    // After level 19, the chapter's last: the second chapter is kept, and the main menu comes.
    dialog = Open(19, Result(700, {{10, 10}}));
    ASSERT_NE(dialog, nullptr);
    Click(L"end/next/next_in");
    EXPECT_EQ(mProfile.GetLastCluster(), 1);
    EXPECT_NE(mFolder.ReadFile("user/profiles.xml").find(R"(last_cluster="1")"), std::string::npos);
    Wait(0.3f);
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"main menu faded in with buttons"}));
    EXPECT_EQ(Dialogs(), "");
    EXPECT_TRUE(mReplays.replays == 0);
}

TEST_F(LevelSummaryDialogTest, NextNeverOffersALevelWithoutARecord)
{
    GameConfig empty;
    GameConfig::SetCurrent(&empty);
    // Within a chapter the next level has no record; a chapter's last goes back to the menu.
    const struct
    {
        int level;
        bool next;
    } levels[] = {{0, false}, {5, false}, {19, true}};
    for (const auto& level : levels)
    {
        SCOPED_TRACE(level.level);
        LevelSummaryDialog* dialog = Open(level.level, Result(100, {{3, 3}}));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->OffersNext(), level.next);
        EXPECT_EQ(dialog->GetNextButton() != nullptr, level.next);
        Close();
    }
    GameConfig::SetCurrent(&mConfig);
}

TEST_F(LevelSummaryDialogTest, TheCellsFlyOnTheSummarysScheduleAndTheScoreCountsFromTwoToThreeSeconds)
{
    const std::vector<std::vector<std::string>> schedules = {
        {"x start>centre 0 | fade 0 | count 0.4"},
        {"x start>centre 0, centre>third 0.5 | fade 0 | count 0.4", "x start>two thirds 0.8 | fade 0.8 | count 0.9"},
        {"x start>centre 0, centre>third 0.8, third>quarter 0.8 | fade 0 | count 0.4",
         "x start>two thirds 0.8, two thirds>centre 0.8 | fade 0.8 | count 0.9",
         "x start>three quarters 1.8 | fade 1.8 | count 1.9"},
    };
    const std::vector<std::pair<unsigned, unsigned>> quests = {{4, 8}, {6, 6}, {0, 9}};
    for (std::size_t count = 1; count <= 3; ++count)
    {
        SCOPED_TRACE(testing::Message() << count << " quests");
        const std::vector<std::pair<unsigned, unsigned>> played(quests.begin(), quests.begin() + count);
        ASSERT_EQ(mNavigator->ShowLevelSummary(9, Result(4321, played), nullptr, nullptr), OB_OK);
        Frame(0.0f);
        LevelSummaryDialog* dialog = FindShown<LevelSummaryDialog>();
        ASSERT_NE(dialog, nullptr);
        std::vector<unsigned> progress;
        for (const auto& quest : played)
            progress.push_back(quest.first);
        EXPECT_EQ(DescribeCells(*dialog, QuestCell::kSummaryCell, progress), schedules[count - 1]);
        for (const std::unique_ptr<QuestCell>& cell : dialog->GetQuestCells())
            EXPECT_EQ(cell->GetCellLayer()->GetPosition().y, static_cast<float>(Element(L"end/cells").y));
        if (count < 3)
        {
            Close();
            continue;
        }
        // The score: 0 until 2 s after the show, all of it 3 s after.
        ASSERT_EQ(WaitShown<LevelSummaryDialog>(), dialog);
        Wait(1.95f);
        EXPECT_EQ(dialog->GetScoreText()->GetText(), L"0");
        Wait(0.5f);
        const std::wstring half = dialog->GetScoreText()->GetText();
        EXPECT_GT(std::stoi(half), 0);
        EXPECT_LT(std::stoi(half), 4321);
        Wait(0.6f);
        EXPECT_EQ(dialog->GetScoreText()->GetText(), L"4321");
        Close();
    }
}

TEST_F(LevelSummaryDialogTest, EverySummaryNumbersItsStarsOneToThree)
{
    // Two summaries open at once, one over the other: each has the three stars of the layout.
    ASSERT_EQ(mNavigator->ShowLevelSummary(1, Result(100, {{1, 1}}), nullptr, nullptr), OB_OK);
    ASSERT_EQ(mNavigator->ShowLevelSummary(2, Result(100, {{1, 1}}), nullptr, nullptr), OB_OK);
    Frame(0.0f);
    int summaries = 0;
    for (const widget::FrameEntry& entry : Frames().GetStack())
    {
        const auto* dialog = dynamic_cast<const LevelSummaryDialog*>(entry.frame);
        if (dialog == nullptr)
            continue;
        ++summaries;
        ASSERT_EQ(dialog->GetStars().size(), 3u);
        for (int number = 1; number <= 3; ++number)
        {
            SCOPED_TRACE(testing::Message() << "summary " << summaries << ", star " << number);
            const base::Rect outline = Element(L"end/star" + std::to_wstring(number) + L"/in");
            const SummaryStar& star = *dialog->GetStars()[static_cast<std::size_t>(number - 1)];
            EXPECT_EQ(star.GetOutline()->GetPosition().x, static_cast<float>(outline.x));
            EXPECT_EQ(star.GetOutline()->GetPosition().y, static_cast<float>(outline.y));
            // The fill stands at half its place: a progress layer draws itself moved by it again.
            EXPECT_EQ(star.GetFill()->GetPosition().x, outline.x * 0.5f);
            EXPECT_EQ(star.GetFill()->GetMax(), 7u);
        }
    }
    EXPECT_EQ(summaries, 2);
}

} // namespace
