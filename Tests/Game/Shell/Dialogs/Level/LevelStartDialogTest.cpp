#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"
#include "Game/Shell/Dialogs/Level/QuestCell.h"
#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// The level start of the generated data set, opened by the navigator.
class LevelStartDialogTest : public test::LevelDialogFixture
{
protected:
    /// Opens the level start of level and lets its show effect end.
    LevelStartDialog* Open(int level)
    {
        EXPECT_EQ(mNavigator->ShowLevelStart(level, nullptr), OB_OK);
        return WaitShown<LevelStartDialog>();
    }

    /// The required counts of level's quests.
    std::vector<unsigned> Counts(int level) const
    {
        std::vector<unsigned> counts;
        for (const LevelRecord::Quest& quest : mConfig.GetLevel(level)->GetQuests())
            counts.push_back(static_cast<unsigned>(quest.target));
        return counts;
    }

    /// The cells' x, in quest order.
    static std::vector<float> CellsX(const LevelStartDialog& dialog)
    {
        std::vector<float> x;
        for (const std::unique_ptr<QuestCell>& cell : dialog.GetQuestCells())
            x.push_back(cell->GetCellLayer()->GetPosition().x);
        return x;
    }

    /// True when the test asked for the dialog called name: it is on the stack, or the navigator
    /// logged that it cannot open it yet.
    bool Asked(const std::string& name)
    {
        if (Dialogs().find(name) != std::string::npos)
            return true;
        return !LogTexts().empty() &&
               LogTexts().back().find(std::wstring(name.begin(), name.end())) != std::wstring::npos;
    }
};

TEST_F(LevelStartDialogTest, TheTitleNamesTheChapterAndTheNumberAndTheDescriptionKeyAlike)
{
    const std::wstring title = gui::GetGuiText(L"LevelTitle");
    const struct
    {
        int level;
        const wchar_t* numbers;
        const wchar_t* key;
    } levels[] = {
        {0, L" 1-1", L"Level_1_1_Description"},
        {20, L" 2-1", L"Level_2_1_Description"},
        {139, L" 7-20", L"Level_7_20_Description"},
    };
    for (const auto& level : levels)
    {
        SCOPED_TRACE(level.level);
        EXPECT_EQ(LevelStartDialog::TitleText(level.level), title + level.numbers);
        EXPECT_EQ(LevelStartDialog::DescriptionKey(level.level), level.key);
        LevelStartDialog* dialog = Open(level.level);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetTitle(), nullptr);
        EXPECT_EQ(dialog->GetTitle()->GetText(), title + level.numbers);
        ASSERT_NE(dialog->GetDescription(), nullptr);
        EXPECT_EQ(dialog->GetDescription()->GetText(), gui::GetGuiText(level.key));
        EXPECT_FALSE(dialog->GetDescription()->GetText().empty());
        dialog->EndDialog(true);
        Wait(0.3f);
    }
}

TEST_F(LevelStartDialogTest, TheCellsOfOneTwoAndThreeQuestsFlyCountAndFadeOnTheirSchedule)
{
    const std::vector<std::vector<std::string>> schedules = {
        {"x start>centre 0 | fade 0 | count 0.3"},
        {"x start>centre 0, centre>third 0.8 | fade 0 | count 0.3", "x start>two thirds 1 | fade 1 | count 1.5"},
        {"x start>centre 0, centre>third 0.8, third>quarter 0.8 | fade 0 | count 0.3",
         "x start>two thirds 0.8, two thirds>centre 0.8 | fade 0.8 | count 1.5",
         "x start>three quarters 1.8 | fade 1.8 | count 1.9"},
    };
    for (std::size_t quests = 1; quests <= 3; ++quests)
    {
        SCOPED_TRACE(testing::Message() << quests << " quests");
        const int level = LevelWithQuests(quests);
        ASSERT_EQ(mNavigator->ShowLevelStart(level, nullptr), OB_OK);
        Frame(0.0f);
        const LevelStartDialog* dialog = FindShown<LevelStartDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(DescribeCells(*dialog, QuestCell::kStartCell, Counts(level)), schedules[quests - 1]);
        for (const std::unique_ptr<QuestCell>& cell : dialog->GetQuestCells())
            EXPECT_EQ(cell->GetCellLayer()->GetPosition().y, static_cast<float>(Element(L"start/cell").y));
        Wait(kShowTime);
        FindShown<LevelStartDialog>()->EndDialog(true);
        Wait(0.3f);
    }
}

TEST_F(LevelStartDialogTest, OneCellArrivesInTheMiddleAndCountsUpByTheTimeTheButtonSparkles)
{
    const int level = LevelWithQuests(1);
    const unsigned count = Counts(level)[0];
    const base::Rect area = Element(L"start/quests");
    const float start = static_cast<float>(area.x + area.w - Element(L"start/cell").w);
    const float centre = static_cast<float>(area.x + (area.w - Element(L"start/cell").w) / 2);
    ASSERT_EQ(mNavigator->ShowLevelStart(level, nullptr), OB_OK);
    Frame(0.0f);
    LevelStartDialog* dialog = FindShown<LevelStartDialog>();
    ASSERT_NE(dialog, nullptr);
    Wait(0.3f);
    ASSERT_TRUE(dialog->IsDisabled()) << "the show effect still plays";
    EXPECT_EQ(dialog->GetQuestCells()[0]->GetCellLayer()->GetAlpha(), 0.0f) << "nothing moves while it shows";

    ASSERT_EQ(WaitShown<LevelStartDialog>(), dialog);
    const QuestCell& cell = *dialog->GetQuestCells()[0];
    Wait(0.2f);
    EXPECT_LT(cell.GetCellLayer()->GetPosition().x, start) << "on its way";
    EXPECT_NE(cell.GetCellLayer()->GetPosition().x, centre) << "on its way";
    Wait(0.15f);
    EXPECT_EQ(cell.GetCellLayer()->GetPosition().x, centre) << "arrived 0.3 s after the show";
    EXPECT_EQ(cell.GetCellLayer()->GetAlpha(), 1.0f);
    Wait(0.35f);
    EXPECT_NE(cell.GetCountText()->GetText(), std::to_wstring(count)) << "0.7 s after the show";
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_STOPPED);
    Wait(0.1f);
    EXPECT_EQ(cell.GetCountText()->GetText(), std::to_wstring(count)) << "0.8 s after the show";
    Wait(0.02f);
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_PLAYING) << "every track is done";
}

TEST_F(LevelStartDialogTest, ThreeCellsEndAtAQuarterTheMiddleAndThreeQuartersTheLastCountEndingAt2Point4Seconds)
{
    const int level = LevelWithQuests(3);
    const base::Rect area = Element(L"start/quests");
    const int width = Element(L"start/cell").w;
    const float start = static_cast<float>(area.x + area.w - width);
    LevelStartDialog* dialog = Open(level);
    ASSERT_NE(dialog, nullptr);
    const QuestCell& third = *dialog->GetQuestCells()[2];
    Wait(1.75f);
    EXPECT_EQ(third.GetCellLayer()->GetPosition().x, start) << "waits 1.8 s";
    EXPECT_EQ(third.GetCellLayer()->GetAlpha(), 0.0f);
    Wait(0.1f);
    EXPECT_LT(third.GetCellLayer()->GetPosition().x, start) << "flies from 1.8 s";
    Wait(0.5f);
    EXPECT_NE(third.GetCountText()->GetText(), std::to_wstring(Counts(level)[2])) << "2.35 s after the show";
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_STOPPED);
    Wait(0.1f);
    EXPECT_EQ(third.GetCountText()->GetText(), std::to_wstring(Counts(level)[2])) << "2.45 s after the show";
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_STOPPED) << "the first still moves";
    // The first cell's last move ends 2.5 s after the show.
    Wait(0.1f);
    EXPECT_EQ(CellsX(*dialog), (std::vector<float>{static_cast<float>(area.x + area.w / 4 - width / 2),
                                                   static_cast<float>(area.x + (area.w - width) / 2),
                                                   static_cast<float>(area.x + 3 * area.w / 4 - width / 2)}));
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_PLAYING);
}

TEST_F(LevelStartDialogTest, ALevelWithoutQuestsSparklesAtOnceAndOneWithoutARecordIsNeverOffered)
{
    // No record, no quests: a dialog made directly, as nothing offers it.
    ASSERT_EQ(mNavigator->Show(std::make_unique<LevelStartDialog>(GameConfig::kLevelCount), nullptr), OB_OK);
    Frame(0.0f);
    Frame(0.01f);
    LevelStartDialog* dialog = FindShown<LevelStartDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetQuestCells().empty());
    EXPECT_TRUE(dialog->IsDisabled()) << "the show effect still plays";
    EXPECT_EQ(dialog->GetEmitter()->GetState(), render::ParticleEmitter::STATE_PLAYING);
    Wait(kShowTime);
    dialog->EndDialog(true);
    Wait(0.3f);

    EXPECT_NE(mNavigator->ShowLevelStart(GameConfig::kLevelCount, nullptr), OB_OK);
    EXPECT_TRUE(LogMentions(L"level index 160 has no record"));
    Frame(0.0f);
    EXPECT_EQ(Dialogs(), "");
    EXPECT_EQ(mNavigator->GetOpenCount(), 0);
}

TEST_F(LevelStartDialogTest, TheUpgradesButtonIsOfferedOnceThePlayerHasPlayedALevel)
{
    LevelStartDialog* first = Open(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetUpgradesButton(), nullptr);
    Click(L"start/upgrades/in");
    EXPECT_EQ(FindShown<LevelStartDialog>(), first) << "nothing there to click";
    EXPECT_FALSE(first->IsEnding());
    first->EndDialog(true);
    Wait(0.3f);

    ASSERT_EQ(mProfile.SetLevelStars(0, 2), OB_OK);
    LevelStartDialog* second = Open(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->GetUpgradesButton(), nullptr);
    // Its label is the button's top child, centred on the button.
    const layer::Layer* button = second->GetUpgradesButton()->GetLayer();
    const auto* label = dynamic_cast<const layer::TextLayer*>(button->GetChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), gui::GetGuiText(L"LevelSelectUpgrades"));
    const base::Rect element = Element(L"start/upgrades");
    EXPECT_NEAR(button->GetPosition().x + label->GetPosition().x, element.x + element.w * 0.5f, 1.0f);
    EXPECT_NEAR(button->GetPosition().y + label->GetPosition().y, element.y + element.h * 0.5f, 1.0f);
}

TEST_F(LevelStartDialogTest, PlayEndsTheDialogAndStartsTheLevel)
{
    LevelStartDialog* dialog = Open(3);
    ASSERT_NE(dialog, nullptr);
    Click(L"start/done/in");
    EXPECT_TRUE(dialog->IsEnding());
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"level 3"}));
    EXPECT_EQ(mNavigator->GetOpenCount(), 0);
    Wait(0.3f);
    EXPECT_EQ(Dialogs(), "");
}

TEST_F(LevelStartDialogTest, BackOpensTheLevelSelectInTheMenuAndTheMainMenuDuringALevel)
{
    // In the main menu: the level select takes the dialog's place.
    LevelStartDialog* dialog = Open(5);
    ASSERT_NE(dialog, nullptr);
    ClickForResult(L"start/menu/in");
    Wait(0.3f);
    EXPECT_TRUE(Asked("LevelSelect"));
    EXPECT_TRUE(mFlow.asked.empty());
    if (FindShown<LevelStartDialog>() != nullptr)
        FindShown<LevelStartDialog>()->EndDialog(true);
    Wait(0.3f);

    // During a level: the dialog closes, then the main menu comes.
    mFlow.inMenu = false;
    dialog = Open(5);
    ASSERT_NE(dialog, nullptr);
    Click(L"start/menu/in");
    EXPECT_TRUE(dialog->IsEnding());
    Wait(0.2f);
    EXPECT_TRUE(mFlow.asked.empty()) << "the hide effect still plays";
    Wait(0.1f);
    EXPECT_EQ(mFlow.asked, (std::vector<std::string>{"main menu faded in with buttons"}));
    EXPECT_EQ(Dialogs(), "");
}

TEST_F(LevelStartDialogTest, UpgradesOpensTheShopInTheDialogsPlace)
{
    ASSERT_EQ(mProfile.SetLevelStars(0, 3), OB_OK);
    LevelStartDialog* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    ClickForResult(L"start/upgrades/in");
    Wait(0.3f);
    EXPECT_TRUE(Asked("UpgradeDialog"));
    EXPECT_TRUE(mFlow.asked.empty());
}

} // namespace
