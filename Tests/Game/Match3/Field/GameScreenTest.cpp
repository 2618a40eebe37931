#include "Game/Match3/Field/GameScreen.h"

#include "Core/Layer/SceneLWLayer.h"
#include "Core/Resource/Resource.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameMovie.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

class GameScreenTest : public test::FieldFixture
{
};

TEST_F(GameScreenTest, EachChapterPlaysItsOwnBackgroundBehindTheField)
{
    const std::pair<int, const wchar_t*> levels[] = {
        {0, L"data/scene/1_bg.scn"},
        {19, L"data/scene/1_bg.scn"},
        {20, L"data/scene/2_bg.scn"},
        {159, L"data/scene/8_bg.scn"},
    };
    for (const auto& [level, scene] : levels)
    {
        SCOPED_TRACE("level index " + std::to_string(level));
        Start(level);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Screen()->GetName(), "Game");
        const GameMovie* movie = Screen()->GetMovie();
        ASSERT_NE(movie, nullptr);
        ASSERT_TRUE(movie->GetScene());
        EXPECT_EQ(movie->GetScene()->GetName(), scene);
        EXPECT_EQ(movie->GetSceneLayer()->GetPosition(), math::Vector3(512.0f, 384.0f, 0.0f));
        // Drawn first: the background's layer comes before the field's panels.
        EXPECT_EQ(Screen()->GetLayer()->GetChildren().front(), movie->GetLayer());
        const float time = movie->GetSceneLayer()->GetTime();
        Run(3, 0.1f);
        EXPECT_NEAR(movie->GetSceneLayer()->GetTime(), time + 0.3f, 1e-4f);
    }
}

TEST_F(GameScreenTest, ALevelKeepsItsPicturesForTheNextLevelAndLetsGoOfThemForAnotherBoard)
{
    Start(0);
    ASSERT_FALSE(HasFatalFailure());
    GameScreen* screen = Screen();

    const GameScreen nextLevel(1);
    screen->ReleasePictures(nextLevel);
    EXPECT_TRUE(screen->GetMovie()->GetScene()) << "the chapter's background is the next level's";
    EXPECT_NE(screen->GetMovie()->GetSceneLayer(), nullptr);

    const widget::BaseBoard menu;
    screen->ReleasePictures(menu);
    EXPECT_FALSE(screen->GetMovie()->GetScene());
    EXPECT_EQ(screen->GetMovie()->GetSceneLayer(), nullptr);
}

TEST_F(GameScreenTest, AScreenWithoutOneOfItsLayoutsIsNotShown)
{
    for (const char* layout : {"data/gui/quest_icons", "data/gui/interface"})
    {
        SCOPED_TRACE(layout);
        const std::filesystem::path folder = mFolder.Path() / layout;
        const std::filesystem::path aside = mFolder.Path() / "aside";
        std::filesystem::rename(folder, aside);
        ClearLog();
        auto* screen = new GameScreen(0); // the application deletes it when it fails
        EXPECT_NE(mApp->SetBoard(screen), 0);
        EXPECT_EQ(mApp->GetBoard(), nullptr);
        const std::string name = layout;
        EXPECT_TRUE(LogMentions(std::wstring(name.begin(), name.end())));
        std::filesystem::rename(aside, folder);
    }
}

TEST_F(GameScreenTest, APauseShowsTheVeilOnceAndTheLevelStandsStillUntilAClickTakesItAway)
{
    Start(29); // a time level
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    TimeLine& time = *Field().GetTimeLine();
    const float seconds = time.GetRemainingSeconds();
    mProfile.SetPaused();
    Run(1);
    ShadowFrame* veil = Screen()->GetPauseFrame();
    ASSERT_TRUE(Screen()->IsPauseShown());
    Run(100);
    EXPECT_EQ(FindShown<ShadowFrame>(), veil);
    EXPECT_EQ(time.GetRemainingSeconds(), seconds) << "the field stood still";
    EXPECT_EQ(veil->GetProgress(), 1.0f);
    Mouse("down 100 100");
    Mouse("up 100 100");
    ASSERT_TRUE(RunUntil([&] { return !mProfile.IsPaused(); }, kFrame, 100));
    Run(2);
    EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);
    EXPECT_FALSE(Screen()->IsPauseShown());
    EXPECT_LT(time.GetRemainingSeconds(), seconds) << "the level goes on";
    // The next pause shows the same veil again.
    mProfile.SetPaused();
    Run(2);
    EXPECT_EQ(FindShown<ShadowFrame>(), veil);
}

} // namespace
