#include "Game/Match3/Panels/QuestPanel.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/BoundingBox.h"
#include "Core/Math/Random.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Tests/Game/Match3/Panels/PanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class QuestPanelTest : public test::PanelFixture
{
protected:
    /// A panel built from the test layouts with quests.
    std::unique_ptr<QuestPanel> Make(const std::vector<LevelRecord::Quest>& quests)
    {
        auto panel = std::make_unique<QuestPanel>();
        const auto interfaceLayout = Open(L"data/gui/interface");
        const auto icons = Open(L"data/gui/quest_icons");
        EXPECT_EQ(panel->Init(interfaceLayout.get(), icons.get(), quests), OB_OK);
        return panel;
    }

    /// One of every event the field reports.
    static void CountEverything(QuestPanel& panel)
    {
        for (int colour = 0; colour <= 4; ++colour)
            panel.CountChip(colour);
        for (int figure = 0; figure <= 5; ++figure)
            panel.CountFigure(figure);
        for (int kind = 0; kind <= 5; ++kind)
            panel.CountBonus(kind);
        panel.AddScore(7);
        panel.CountSpin();
    }
};

TEST_F(QuestPanelTest, EveryQuestKindCountsOnlyItsOwnEvents)
{
    // Progress after one of every event: chips of colours 0..4, figures 0..5, bonuses 0..5,
    // 7 points and one spin.
    const unsigned expected[17] = {4, 1, 1, 1, 1, 4, 1, 1, 1, 1, 4, 1, 1, 1, 1, 7, 1};
    for (int kind = 0; kind < 17; ++kind)
    {
        SCOPED_TRACE("quest kind " + std::to_string(kind));
        auto panel = Make({{kind, 1000}});
        CountEverything(*panel);
        EXPECT_EQ(panel->GetEntry(0).progress, expected[kind]);
        EXPECT_FALSE(panel->GetEntry(0).check->IsVisible());
    }
}

TEST_F(QuestPanelTest, AChipCountsForEveryQuestItMatches)
{
    auto panel = Make({{0, 10}, {3, 10}, {1, 10}});
    panel->CountChip(3);
    EXPECT_EQ(panel->GetEntry(0).progress, 1u);
    EXPECT_EQ(panel->GetEntry(1).progress, 1u);
    EXPECT_EQ(panel->GetEntry(2).progress, 0u);
    EXPECT_EQ(panel->GetEntry(1).text->GetText(), L"1/10");
}

TEST_F(QuestPanelTest, ACompletedQuestStaysAtItsTargetShowsItsCheckAndFadesItsText)
{
    auto panel = Make({{3, 2}, {15, 100}});
    panel->CountChip(3);
    EXPECT_FALSE(panel->AreAllDone());
    panel->CountChip(3);
    panel->CountChip(3); // reached twice: still at the target
    const QuestPanel::Entry& entry = panel->GetEntry(0);
    EXPECT_EQ(entry.progress, 2u);
    EXPECT_EQ(entry.text->GetText(), L"2/2");
    EXPECT_TRUE(entry.check->IsVisible());
    EXPECT_TRUE(panel->HasOnlyScoreQuestsLeft());
    for (int frame = 0; frame < 10; ++frame)
        panel->Update(0.05f);
    EXPECT_FALSE(entry.text->IsVisible());
    EXPECT_FLOAT_EQ(entry.check->GetAlpha(), 1.0f);
    EXPECT_TRUE(panel->GetEntry(1).text->IsVisible());
    panel->AddScore(250);
    EXPECT_TRUE(panel->AreAllDone());
    EXPECT_FALSE(panel->HasOnlyScoreQuestsLeft());
}

TEST_F(QuestPanelTest, TheTextPulsesUpAndBack)
{
    auto panel = Make({{0, 10}});
    panel->CountChip(1);
    for (int frame = 0; frame < 5; ++frame)
        panel->Update(0.1f);
    EXPECT_NEAR(panel->GetEntry(0).text->GetScale().x, 1.2f, 1e-4f);
    for (int frame = 0; frame < 5; ++frame)
        panel->Update(0.1f);
    EXPECT_NEAR(panel->GetEntry(0).text->GetScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(panel->GetEntry(0).text->GetScale().y, panel->GetEntry(0).text->GetScale().x);
}

TEST_F(QuestPanelTest, ALongCounterShrinksIntoItsWellAndPulsesFromThere)
{
    auto panel = Make({{15, 60000}, {0, 10}});
    panel->AddScore(42500);
    const QuestPanel::Entry& entry = panel->GetEntry(0);
    ASSERT_EQ(entry.text->GetText(), L"42500/60000");
    const auto drawnWidth = [&entry]
    {
        entry.text->CalcContentBounds();
        const math::BoundingBox& box = entry.text->GetContentBox();
        return (box.max.x - box.min.x) * entry.text->GetScale().x;
    };
    EXPECT_LE(drawnWidth(), entry.textRoom + 1e-3f) << "as soon as it is shown";
    for (int frame = 0; frame < 3; ++frame)
        panel->Update(0.1f);
    EXPECT_NEAR(entry.text->GetScale().x, entry.fit * 1.2f, 1e-4f) << "at the top of the pulse";
    for (int frame = 0; frame < 10; ++frame)
        panel->Update(0.1f);
    EXPECT_LT(entry.fit, 1.0f);
    EXPECT_NEAR(drawnWidth(), entry.textRoom, 1e-3f) << "at rest it fills its room";
    EXPECT_FLOAT_EQ(panel->GetEntry(1).fit, 1.0f) << "a short counter keeps its size";
}

TEST_F(QuestPanelTest, LuckGoesToARandomUnfinishedQuestOtherThanScore)
{
    auto panel = Make({{15, 1000}, {1, 10}, {16, 3}});
    const unsigned pick = NextRandom() % 2; // the candidates are quests 1 and 2
    *math::RandomSeed() = 0;
    panel->AddLuck(2);
    EXPECT_EQ(panel->GetEntry(0).progress, 0u);
    EXPECT_EQ(panel->GetEntry(1 + pick).progress, 2u);
    EXPECT_EQ(panel->GetEntry(2 - pick).progress, 0u);
}

TEST_F(QuestPanelTest, LuckWithoutACandidateChangesNothing)
{
    auto panel = Make({{15, 1000}, {1, 1}});
    panel->CountChip(1);
    const unsigned seed = *math::RandomSeed();
    panel->AddLuck(5);
    EXPECT_EQ(panel->GetEntry(0).progress, 0u);
    EXPECT_EQ(panel->GetEntry(1).progress, 1u);
    EXPECT_EQ(*math::RandomSeed(), seed);
}

TEST_F(QuestPanelTest, WithoutQuestsEverythingIsDone)
{
    auto panel = Make({});
    EXPECT_EQ(panel->GetCount(), 0u);
    EXPECT_TRUE(panel->AreAllDone());
    EXPECT_FALSE(panel->HasOnlyScoreQuestsLeft());
}

TEST_F(QuestPanelTest, QuestsThatDoNotFitAreLeftOutAndLogged)
{
    auto panel = Make({{1, 0}, {0, 5}, {2, 5}, {3, 5}, {4, 5}});
    EXPECT_EQ(panel->GetCount(), 3u);
    EXPECT_EQ(panel->GetEntry(0).kind, 0);
    EXPECT_EQ(panel->GetEntry(2).kind, 3);
    EXPECT_TRUE(LogMentions(L"kind 1 with target 0"));
    EXPECT_TRUE(LogMentions(L"kind 4 with target 5"));
}

TEST_F(QuestPanelTest, TheResultTakesEveryQuestInOrder)
{
    auto panel = Make({{0, 10}, {15, 100}});
    for (int chip = 0; chip < 10; ++chip)
        panel->CountChip(2);
    panel->AddScore(50);
    LevelResult result(1234);
    panel->AddToResult(result);
    result.ComputeStars();
    ASSERT_EQ(result.GetQuests().size(), 2u);
    EXPECT_EQ(result.GetQuests()[1].kind, 15);
    EXPECT_EQ(result.GetQuests()[1].progress, 50u);
    EXPECT_EQ(result.GetStars(), 2);
    EXPECT_EQ(result.GetScore(), 1234);
}

TEST(LevelResultTest, StarsFollowTheQuestsShares)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<unsigned, unsigned>> quests; // target, progress
        int stars;
    };
    const Case cases[] = {
        {"no quests", {}, 3},
        {"one complete and one at half", {{100, 100}, {100, 50}}, 2},
        {"99 of 100", {{100, 99}}, 2},
        {"100 of 100", {{100, 100}}, 3},
        {"beyond the target", {{10, 25}}, 3},
        {"nothing done", {{10, 0}, {5, 0}}, 0},
        {"a third of one quest", {{30, 10}}, 1},
        {"three quests nearly done", {{10, 10}, {10, 10}, {10, 9}}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelResult result(0);
        for (const auto& [target, progress] : c.quests)
            result.AddQuest(0, target, progress);
        result.ComputeStars();
        EXPECT_EQ(result.GetStars(), c.stars);
        for (const LevelResult::Quest& quest : result.GetQuests())
            EXPECT_LE(quest.progress, quest.target);
    }
}

} // namespace
