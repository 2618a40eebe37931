#include "Core/Layer/ProgressLayer.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/Level/SummaryStar.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>

namespace
{

/// The level dialogs built from the generated layouts while no particle effect is loaded at all,
/// outside any frame manager, with the data set's configuration published.
class MissingEffectsTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        if (!test::CopyGeneratedData(mFolder, {"data/gui/start_end", "data/gui/quest_icons",
                                               "data/scene/start_level.scn", "data/levels.xml", "data/game.xml"}))
            GTEST_SKIP() << "no generated data set in this build";
        ASSERT_EQ(mRender.Start(1024, 768), OB_OK);
        gui::GuiDefaults::SetRender(&mRender);
        tinyxml2::XMLDocument game;
        ASSERT_EQ(game.LoadFile("data/game.xml"), tinyxml2::XML_SUCCESS);
        ASSERT_EQ(mConfig.Load(game), OB_OK);
        GameConfig::SetCurrent(&mConfig);
    }

    void TearDown() override
    {
        GameConfig::SetCurrent(nullptr);
        gui::GuiDefaults::SetRender(nullptr);
        DiskFixture::TearDown();
    }

    /// Shows dialog as if its show effect had ended and runs seconds of frames of 1/100 s.
    static void Run(LevelDialog& dialog, float seconds)
    {
        ASSERT_EQ(dialog.OnShown(), OB_OK);
        for (int frame = 0; frame < static_cast<int>(seconds * 100.0f); ++frame)
            ASSERT_EQ(dialog.OnUpdate(0.01f), OB_OK);
    }

    test::RecordingRender mRender;
    GameConfig mConfig;
};

TEST_F(MissingEffectsTest, AMissingEffectIsNoEffectAndTheDialogsWorkWithout)
{
    int level = 0;
    while (mConfig.GetLevel(level)->GetQuests().size() < 3)
        ++level;
    const auto start = std::make_unique<LevelStartDialog>(level);
    ASSERT_EQ(start->Build(), OB_OK);
    EXPECT_EQ(start->GetEmitter(), nullptr);
    EXPECT_TRUE(LogMentions(L"btn_ef_0"));
    Run(*start, 3.0f);
    EXPECT_EQ(start->GetQuestCells().size(), 3u);

    LevelResult won(100);
    won.AddQuest(1, 4, 4);
    const auto summary = std::make_unique<LevelSummaryDialog>(level, won);
    ASSERT_EQ(summary->Build(), OB_OK);
    EXPECT_TRUE(LogMentions(L"'star'"));
    EXPECT_TRUE(LogMentions(L"btn_over_2"));
    Run(*summary, 3.0f);
    for (const std::unique_ptr<SummaryStar>& star : summary->GetStars())
    {
        EXPECT_EQ(star->GetSparkle(), nullptr);
        EXPECT_EQ(star->GetGlow(), nullptr);
        EXPECT_EQ(star->GetFill()->GetValue(), 7u) << "full all the same";
    }
}

} // namespace
