#include "Game/Match3/Panels/ScorePanel.h"
#include "Tests/Game/Match3/Panels/PanelFixture.h"

#include <gtest/gtest.h>

namespace
{

using ScorePanelTest = test::PanelFixture;

TEST(ScorePanelDigitsTest, GroupsOfThreeDigitsFromTheLowest)
{
    // clang-format off
    const struct
    {
        unsigned value;
        const wchar_t* text;
    } cases[] = {{0, L"0"},           {7, L"7"},
                 {999, L"999"},       {1000, L"1 000"},
                 {1005, L"1 005"},    {1234567, L"1 234 567"},
                 {1000000, L"1 000 000"}, {4294967295u, L"4 294 967 295"}};
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ScorePanel::GroupDigits(c.value), c.text) << c.value;
}

TEST_F(ScorePanelTest, ShowsZeroThenCountsUp)
{
    ScorePanel panel;
    const auto layout = Open(L"data/gui/interface");
    ASSERT_EQ(panel.Init(layout.get()), OB_OK);
    EXPECT_EQ(panel.GetScoreText(), L"0");
    panel.AddScore(150);
    panel.AddScore(999'850);
    panel.AddScore(70);
    EXPECT_EQ(panel.GetScore(), 1'000'070u);
    EXPECT_EQ(panel.GetScoreText(), L"1 000 070");
}

TEST_F(ScorePanelTest, WithoutItsElementsInitFails)
{
    mFolder.WriteFile("data/gui/bare/layers.xml", "<Layers/>\n");
    ScorePanel panel;
    const auto layout = Open(L"data/gui/bare");
    EXPECT_EQ(panel.Init(layout.get()), OB_FAIL);
}

} // namespace
