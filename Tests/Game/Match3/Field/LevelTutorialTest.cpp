#include "Game/Match3/Field/LevelTutorial.h"
#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include "Tests/Game/Match3/Field/FieldFixture.h"

#include <gtest/gtest.h>

namespace
{

class LevelTutorialTest : public test::FieldFixture
{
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
        ClearLog();
        EXPECT_EQ(ShowLevelTutorial(test.level), test.opens);
        EXPECT_EQ(LogMentions(L"tutorial " + std::to_wstring(test.level + 1)), test.opens);
    }
    mProfile.Reset();
    EXPECT_TRUE(ShowFirstTutorial());
    ASSERT_EQ(mProfile.CompleteTutorial(0), OB_OK);
    EXPECT_FALSE(ShowFirstTutorial());
}

} // namespace
