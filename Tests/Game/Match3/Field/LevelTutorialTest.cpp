#include "Game/Match3/Field/LevelTutorial.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include "Tests/Game/Match3/Field/FieldFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

namespace
{

class LevelTutorialTest : public test::FieldFixture
{
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CopyGeneratedData(mFolder, {"data/gui/tutorial"});
    }

    /// The type of the tutorial shown, after the frame that shows it; -1 without one. The
    /// dialog is closed again.
    int TakeShownTutorial()
    {
        Frame(0.0f);
        TutorialDialog* dialog = FindShown<TutorialDialog>();
        if (dialog == nullptr)
            return -1;
        const int type = dialog->GetType();
        EXPECT_EQ(dialog->Hide(true), OB_OK);
        Frame(0.0f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr);
        return type;
    }
};

TEST_F(LevelTutorialTest, OnlyTheLevelsThatIntroduceSomethingOpenTheirTutorialUntilItIsComplete)
{
    // Level index, tutorial ids complete, whether the tutorial opens.
    struct Case
    {
        int level;
        std::vector<int> complete;
        bool opens;
    };
    const Case cases[] = {
        {0, {}, true},   {1, {}, true},     {4, {}, true},   {5, {}, true},   {14, {}, true},
        {15, {}, true},  {2, {}, false},    {3, {}, false},  {16, {}, false}, {19, {}, false},
        {4, {5}, false}, {4, {4, 6}, true}, {0, {1}, false}, {0, {0}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE("level index " + std::to_string(test.level));
        mProfile.Reset();
        for (int id : test.complete)
            ASSERT_EQ(mProfile.CompleteTutorial(id), OB_OK);
        EXPECT_EQ(ShowLevelTutorial(test.level), test.opens);
        EXPECT_EQ(TakeShownTutorial(), test.opens ? test.level + 1 : -1);
    }
    mProfile.Reset();
    EXPECT_TRUE(ShowFirstTutorial());
    EXPECT_EQ(TakeShownTutorial(), TutorialDialog::kBonusType);
    ASSERT_EQ(mProfile.CompleteTutorial(0), OB_OK);
    EXPECT_FALSE(ShowFirstTutorial());
    EXPECT_EQ(TakeShownTutorial(), -1);
}

TEST_F(LevelTutorialTest, TheFirstLevelShowsItsTutorialOnceItsStartTextIsOverAndNotAgainOnceComplete)
{
    for (const bool complete : {false, true})
    {
        SCOPED_TRACE(complete ? "seen" : "not seen");
        mProfile.Reset();
        if (complete)
        {
            ASSERT_EQ(mProfile.CompleteTutorial(1), OB_OK);
        }
        Start(0);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunToState(GameField::STATE_START_TEXT));
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr) << "not during the start text";
        ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
        EXPECT_EQ(TakeShownTutorial(), complete ? -1 : 1);
    }
}

TEST_F(LevelTutorialTest, TheClockOfATimeLevelStandsStillWhileItsTutorialIsReadAndRunsOnceItHasGone)
{
    // The 15th level is the first played against the clock, and it opens a tutorial of two
    // pages; read slowly, they cost the player no time, and the board waits meanwhile.
    constexpr int kLevel = 14;
    Start(kLevel);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Field().IsTimeMode());
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    Run(1);
    TutorialDialog* tutorial = FindShown<TutorialDialog>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->GetPageCount(), 2u);
    const float full = Field().GetTimeLine()->GetRemainingSeconds();
    for (int page = 0; page < 2; ++page)
    {
        Run(600); // ten seconds on each page
        EXPECT_EQ(Field().GetTimeLine()->GetRemainingSeconds(), full);
        EXPECT_TRUE(Field().IsPaused());
        EXPECT_TRUE(Field().IsTutorialOpen());
        EXPECT_TRUE(Board().IsDisabled());
        ASSERT_EQ(tutorial->NextPage(), OB_OK);
    }
    // Gone, the clock runs and the board takes paths.
    ASSERT_TRUE(RunUntil([this] { return FindShown<TutorialDialog>() == nullptr; }));
    Run(120);
    EXPECT_NEAR(Field().GetTimeLine()->GetRemainingSeconds(), full - 2.0f, 0.1f);
    EXPECT_FALSE(Field().IsPaused());
    EXPECT_FALSE(Board().IsDisabled());
    EXPECT_TRUE(mProfile.IsTutorialComplete(kLevel + 1));

    // Played again, its tutorial complete, the clock runs from the start.
    Start(kLevel);
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    const float again = Field().GetTimeLine()->GetRemainingSeconds();
    Run(60);
    EXPECT_EQ(FindShown<TutorialDialog>(), nullptr);
    EXPECT_FALSE(Field().IsTutorialOpen());
    EXPECT_NEAR(Field().GetTimeLine()->GetRemainingSeconds(), again - 1.0f, 0.1f);
}

} // namespace
