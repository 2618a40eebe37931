#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Tests/Game/Shell/Dialogs/Level/LevelDialogFixture.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ReadBackScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// The level dialogs drawn through the whole road (the Direct3D stand-in in an offscreen
/// window) from the generated layouts, fonts and effects, over the screens they open on, and
/// left in the tests' build folder for a person to look at.
class LevelDialogsReadBackTest : public test::LevelDialogFixture
{
protected:
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(mScreen.Start(), OB_OK);
        UseRender(mScreen.GetRender());
    }

    /// Shows the pictures names of layout path beneath the dialogs.
    void Behind(const std::wstring& path, const std::vector<std::wstring>& names)
    {
        ASSERT_EQ(mApp->SetBoard(new test::PictureBoard(path, names)), 0);
        Frame(0.0f);
    }

    /// The level's screen beneath the summary.
    void BehindTheLevel()
    {
        Behind(L"data/gui/interface", {L"field/chess/chees", L"quests/quests_back", L"time_score/score_back",
                                       L"frame/frame__up", L"timer/timer_back", L"frame/frame_bottom", L"menu/in"});
    }

    /// Draws the frames over a sky blue, reads the frame back and leaves it as name.
    test::SurfacePixels Draw(const std::string& name) { return mScreen.Shoot(Frames(), name); }

    /// The number of pixels along row y from x0 to x1 darker than a brightness (red + green +
    /// blue) of 300: the letters of a text.
    static unsigned Ink(const test::SurfacePixels& frame, unsigned y, unsigned x0, unsigned x1)
    {
        unsigned ink = 0;
        for (unsigned x = x0; x < x1; ++x)
        {
            const std::uint32_t pixel = frame.At(x, y);
            ink += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 300 ? 1 : 0;
        }
        return ink;
    }

    /// The middle of the layout element name as a pixel (x, y).
    static std::pair<unsigned, unsigned> Middle(const std::wstring& name)
    {
        const base::Rect rect = Element(name);
        return {static_cast<unsigned>(rect.x + rect.w / 2), static_cast<unsigned>(rect.y + rect.h / 2)};
    }

    test::ReadBackScreen mScreen;
};

TEST_F(LevelDialogsReadBackTest, TheLevelStartWithThreeQuestsAfterItsTweens)
{
    Behind(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo", L"spell_1", L"spell_2"});
    ASSERT_EQ(mProfile.SetLevelStars(0, 3), OB_OK); // the upgrades button is offered
    const int level = LevelWithQuests(3);
    ASSERT_EQ(mNavigator->ShowLevelStart(level, nullptr), OB_OK);
    ASSERT_NE(WaitShown<LevelStartDialog>(), nullptr);
    Wait(3.0f);
    const test::SurfacePixels frame = Draw("level_start_frame.png");
    // The title on its ribbon, the description on its plate.
    const auto [titleX, titleY] = Middle(L"title");
    EXPECT_GT(Ink(frame, titleY, titleX - 100, titleX + 100), 10u) << "the title's letters";
    // Each cell stands opaque where it has arrived: its middle is not the quest plate's colour.
    const base::Rect area = Element(L"start/quests");
    const base::Rect cell = Element(L"start/cell");
    const std::uint32_t plate = frame.At(static_cast<unsigned>(area.x + 8), static_cast<unsigned>(cell.y + 8));
    for (int x : {area.x + area.w / 4, area.x + area.w / 2, area.x + 3 * area.w / 4})
        EXPECT_NE(frame.At(static_cast<unsigned>(x), static_cast<unsigned>(cell.y + 4)), plate) << x;
}

TEST_F(LevelDialogsReadBackTest, TheSummaryOfAWonLevelWithThreeStarsAndOfALostLevel)
{
    const struct
    {
        const char* png;
        std::vector<std::pair<unsigned, unsigned>> quests;
        bool full;
    } summaries[] = {
        {"level_summary_frame.png", {{40, 40}, {12, 12}, {3, 3}}, true},
        {"level_summary_lost_frame.png", {{9, 40}, {2, 12}, {0, 3}}, false},
    };
    BehindTheLevel();
    const auto [starX, starY] = Middle(L"end/star2/in");
    std::uint32_t stars[2] = {};
    int index = 0;
    for (const auto& summary : summaries)
    {
        SCOPED_TRACE(summary.png);
        LevelResult result(summary.full ? 12840 : 3105);
        int kind = 1;
        for (const auto& [progress, target] : summary.quests)
            result.AddQuest(kind++ * 5, target, progress);
        ASSERT_EQ(mNavigator->ShowLevelSummary(24, result, nullptr, nullptr), OB_OK);
        ASSERT_NE(WaitShown<LevelSummaryDialog>(), nullptr);
        Wait(3.5f);
        const test::SurfacePixels frame = Draw(summary.png);
        const auto [titleX, titleY] = Middle(L"start/title_txt");
        EXPECT_GT(Ink(frame, titleY, titleX - 100, titleX + 100), 10u) << "the title's letters";
        stars[index++] = frame.At(starX, starY + 10);
        FindShown<LevelSummaryDialog>()->EndDialog(true);
        Wait(1.0f);
    }
    EXPECT_NE(stars[0], stars[1]) << "the full middle star differs from the empty one";
}

} // namespace
