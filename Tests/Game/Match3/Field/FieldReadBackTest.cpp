#include "Core/Math/Color.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"
#include "Tests/Game/Shell/Support/ReadBackScreen.h"
#include "Tests/Game/Support/BoardScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using match3::CellCoord;

/// The game screen drawn through the whole road (the Direct3D stand-in in an offscreen window)
/// from the generated data set, and left in the tests' build folder for a person to look at.
class FieldReadBackTest : public test::FieldFixture
{
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(mScreen.Start(), OB_OK);
        UseRender(mScreen.GetRender());
    }

    /// Draws the frames over black, writes the picture name and gives it back.
    test::SurfacePixels Draw(const std::string& name)
    {
        return mScreen.Shoot(Frames(), name, math::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }

    /// The pixel at the centre of cell.
    std::uint32_t AtCell(const test::SurfacePixels& frame, const CellCoord& cell)
    {
        const math::Vector3 centre = Board().GetCellCentre(cell);
        return frame.At(static_cast<unsigned>(centre.x), static_cast<unsigned>(centre.y));
    }

    test::ReadBackScreen mScreen;
};

TEST_F(FieldReadBackTest, ALevelAtItsStartTextInTheMiddleOfAMoveAndWithABonusFiring)
{
    Start(20); // the first level of the second chapter: its own background
    ASSERT_TRUE(RunToState(GameField::STATE_START_TEXT));
    Run(60); // the message stands in the middle of its movie
    const test::SurfacePixels text = Draw("field_start_text.png");
    ASSERT_NE(Field().GetMessage(), nullptr);
    EXPECT_NE(text.At(5, 5), 0xFF000000u) << "the background covers the screen";
    EXPECT_NE(text.At(1000, 700), 0xFF000000u);

    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    unsigned seed = 3;
    const std::vector<CellCoord> move = test::FindBoardMove(Board(), seed);
    ASSERT_FALSE(move.empty());
    const std::uint32_t before = AtCell(Draw("field_mid_move.png"), move.front());
    DragMove(move);
    Run(8); // the first chips are collected, the others wait for the lightning
    const test::SurfacePixels moving = Draw("field_mid_move.png");
    EXPECT_NE(AtCell(moving, move.front()), before) << "the first chip has gone";

    // A bomb in the middle of the next move's path fires as the path reaches it.
    ASSERT_TRUE(Settle());
    const std::vector<CellCoord> path = test::FindBoardMove(Board(), seed);
    ASSERT_GE(path.size(), 3u);
    Board().PlaceBonus(path[1], 1, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Board().GetChipAt(path[1])->IsBonus());
    DragMove(path);
    Run(10);
    ASSERT_TRUE(Board().IsExecuting());
    Draw("field_bonus.png");
    EXPECT_TRUE(Settle());
}

TEST_F(FieldReadBackTest, ThePauseOverALevel)
{
    Start(20);
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    const test::SurfacePixels before = Draw("pause_frame.png");
    mProfile.SetPaused();
    Run(80); // faded in
    ASSERT_EQ(Screen()->GetPauseFrame()->GetProgress(), 1.0f);
    const test::SurfacePixels frame = Draw("pause_frame.png");
    // The level shows through the veil, darker.
    for (const auto& [x, y] : {std::pair{40u, 40u}, std::pair{980u, 700u}, std::pair{300u, 600u}})
    {
        EXPECT_LT(test::ReadBackScreen::Brightness(frame.At(x, y)), test::ReadBackScreen::Brightness(before.At(x, y)))
            << x << " " << y;
        EXPECT_GT(test::ReadBackScreen::Brightness(frame.At(x, y)) * 2 + 6,
                  test::ReadBackScreen::Brightness(before.At(x, y)))
            << x << " " << y;
    }
    // Behind the words the veil is deeper, beside the board as over it.
    for (const auto& [x, y] : {std::pair{100u, 420u}, std::pair{512u, 460u}})
    {
        EXPECT_LT(test::ReadBackScreen::Brightness(frame.At(x, y)) * 2,
                  test::ReadBackScreen::Brightness(before.At(x, y)))
            << x << " " << y;
    }
}

} // namespace
