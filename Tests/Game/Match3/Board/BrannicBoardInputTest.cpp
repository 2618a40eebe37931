#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Bonuses/ShapeManager.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/PathArrows.h"
#include "Tests/Game/Support/BoardFixture.h"
#include "Tests/Game/Support/BoardMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using match3::CellCoord;
using Cells = std::vector<CellCoord>;

/// A red corner at the top left ((0, 0) to (2, 0) and down to (0, 2)) and a yellow column end
/// at the bottom right ((7, 5) to (7, 7)); nothing else forms a group of three.
const std::vector<std::string> kBoard = {
    "RRRGBGBG", //
    "RBGYGYBG", //
    "RGBYBGYB", //
    "BYGBGBGB", //
    "GBYGYGBG", //
    "BGBYBYGY", //
    "GYGBGBGY", //
    "BGBGBGBY", //
};

/// The board driven through the frame manager's mouse entry points: the board is a widget of a
/// frame shown by a frame manager, its layer at the screen's origin (pitch 64, cell (0, 0) at
/// (48, 48), so the margin ring runs from -48 to 16 and from 528 to 592).
class BrannicBoardInputTest : public test::BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Show(test::BoardRig::Options());
    }

    void TearDown() override
    {
        mMouse.Hide();
        BoardFixture::TearDown();
    }

    /// Makes the rig with options, paints kBoard and shows the board in the frame.
    void Show(const test::BoardRig::Options& options)
    {
        mMouse.Hide();
        MakeRig(options);
        mRig->Paint(kBoard);
        mMouse.Show(mRig->Board());
    }

    /// Sends "event" at the centre of cell.
    void Mouse(const std::string& event, const CellCoord& cell) { mMouse.Send(event, cell); }
    /// Sends "event x y".
    void Mouse(const std::string& event, float x, float y) { mMouse.Send(event, x, y); }
    /// Presses on the first cell, drags through the others.
    void Drag(const Cells& cells) { mMouse.Drag(cells); }
    /// The path's cells.
    Cells Path() const { return mMouse.Path(); }
    /// True while the board holds the frame manager's capture.
    bool Captured() const { return mMouse.Captured(); }

    test::BoardMouse mMouse;
};

TEST_F(BrannicBoardInputTest, APressOnACellCapturesAndStartsThePathThatDragsExtendAndAReleaseExecutes)
{
    BrannicBoard& board = mRig->Board();
    Mouse("down", {0, 0});
    EXPECT_TRUE(Captured());
    EXPECT_EQ(Path(), Cells({{0, 0}}));
    EXPECT_TRUE(board.GetChipAt({0, 0})->IsSelected());
    Mouse("drag", {1, 0});
    Mouse("drag", 48 + 64 * 2 + 20, 48 - 20); // anywhere inside cell (2, 0)
    EXPECT_EQ(Path(), Cells({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(board.GetArrows()->GetPointCount(), 3);
    Mouse("up", {2, 0});
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(board.IsCaptured());
    EXPECT_TRUE(Path().empty());
    ASSERT_EQ(board.GetExecutors().size(), 1u);
    EXPECT_EQ(mRig->Field().movesMade, 1);
    ASSERT_TRUE(mRig->Settle(0.02f));
    EXPECT_EQ(mRig->Field().collected, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(mRig->Field().checks, 1);
    EXPECT_TRUE(mRig->RestFaults().empty());
}

/// A point of the margin ring or beyond, and the cell a press there starts.
struct PressCase
{
    const char* where;
    float x;
    float y;
};

TEST_F(BrannicBoardInputTest, APressInTheMarginOrBeyondCapturesNothingAndStartsNoPath)
{
    // clang-format off
    const PressCase cases[] = {
        {"the margin left of (0, 0)", -10, 48},
        {"the margin's top-left corner", -15, -15},
        {"the margin below (7, 7)", 496, 590},
        {"the margin right of (7, 3)", 570, 240},
        {"outside the hit layer", -60, 48},
    };
    // clang-format on
    for (const PressCase& c : cases)
    {
        SCOPED_TRACE(c.where);
        Mouse("down", c.x, c.y);
        EXPECT_FALSE(Captured());
        EXPECT_TRUE(Path().empty());
        Mouse("drag", 48, 48);
        EXPECT_TRUE(Path().empty());
        Mouse("up", 48, 48);
        EXPECT_EQ(mRig->Field().movesMade, 0);
    }
    // The edges of the board's cells still start paths.
    Mouse("down", 16, 16);
    EXPECT_EQ(Path(), Cells({{0, 0}}));
    Mouse("up", 16, 16);
    Mouse("down", 527, 527);
    EXPECT_EQ(Path(), Cells({{7, 7}}));
    Mouse("up", 527, 527);
}

TEST_F(BrannicBoardInputTest, ADragIntoTheMarginLeavesThePathAndDraggingBackContinuesIt)
{
    Drag({{0, 0}, {1, 0}});
    Mouse("drag", {1, -1}); // the margin above (1, 0)
    EXPECT_EQ(Path(), Cells({{0, 0}, {1, 0}}));
    EXPECT_TRUE(Captured());
    Mouse("drag", -300, -300); // far beyond the margin: nothing at all
    Mouse("drag", {2, 0});
    EXPECT_EQ(Path(), Cells({{0, 0}, {1, 0}, {2, 0}}));
    Mouse("drag", {3, -1});
    Mouse("up", {3, -1});
    EXPECT_EQ(mRig->Field().movesMade, 1);
}

TEST_F(BrannicBoardInputTest, AReleaseOfTwoChipsDeselectsThemAndMakesNoMove)
{
    BrannicBoard& board = mRig->Board();
    Drag({{0, 1}, {0, 0}});
    EXPECT_TRUE(board.GetChipAt({0, 1})->IsSelected());
    Mouse("up", {0, 0});
    EXPECT_TRUE(Path().empty());
    EXPECT_FALSE(board.GetChipAt({0, 0})->IsSelected());
    EXPECT_FALSE(board.GetChipAt({0, 1})->IsSelected());
    EXPECT_EQ(board.GetArrows()->GetPointCount(), 0);
    EXPECT_FALSE(board.IsExecuting());
    EXPECT_EQ(mRig->Field().movesMade, 0);
    EXPECT_FALSE(Captured());
}

TEST_F(BrannicBoardInputTest, APressHeldThroughAnExecutionStartsThePathAtItsEndDragsItToThePointerAndFindsItsFigures)
{
    test::BoardRig::Options options;
    options.figures = {1};
    Show(options);
    BrannicBoard& board = mRig->Board();
    Drag({{7, 5}, {7, 6}, {7, 7}});
    Mouse("up", {7, 7});
    ASSERT_TRUE(board.IsExecuting());
    // Pressed and dragged while the yellow column is collected: only the pointer is followed.
    Mouse("down", {2, 0});
    EXPECT_TRUE(board.IsHeld());
    EXPECT_TRUE(Captured());
    Mouse("drag", {1, 0});
    Mouse("drag", {0, 0});
    Mouse("drag", {0, 1});
    EXPECT_TRUE(Path().empty());
    mRig->Step(0.02f, 5);
    EXPECT_TRUE(Path().empty());
    ASSERT_TRUE(mRig->Settle(0.02f));
    // The end of the move starts the path at the press and reroutes it to the pointer's cell;
    // its four cells are an L figure.
    EXPECT_EQ(Path(), Cells({{2, 0}, {1, 0}, {0, 0}, {0, 1}}));
    ASSERT_EQ(board.GetShapes().GetRecognised().size(), 1u);
    EXPECT_NE(board.GetShapes().GetRecognised().front().shape, nullptr);
    Mouse("up", {0, 1});
    EXPECT_FALSE(board.IsHeld());
    EXPECT_EQ(mRig->Field().movesMade, 2);
    ASSERT_TRUE(mRig->Settle(0.02f));
    EXPECT_EQ(mRig->Field().figuresCollected, std::vector<int>({1}));
    EXPECT_TRUE(mRig->RestFaults().empty());
}

TEST_F(BrannicBoardInputTest, APressHeldOverAMoveEndThatLocksInputIsNotResumed)
{
    BrannicBoard& board = mRig->Board();
    mRig->Field().lockOnCheck = true;
    Drag({{7, 5}, {7, 6}, {7, 7}});
    Mouse("up", {7, 7});
    Mouse("down", {0, 0});
    Mouse("drag", {1, 0});
    ASSERT_TRUE(mRig->Settle(0.02f));
    EXPECT_TRUE(board.IsInputLocked());
    EXPECT_TRUE(Path().empty());
    EXPECT_FALSE(board.GetChipAt({0, 0})->IsSelected());
    // Locked, the board neither extends nor releases anything.
    Mouse("drag", {2, 0});
    Mouse("up", {2, 0});
    EXPECT_TRUE(Path().empty());
    EXPECT_EQ(mRig->Field().movesMade, 1);
    EXPECT_FALSE(Captured());
}

TEST_F(BrannicBoardInputTest, APressWhileInputIsLockedIsHeldAndStartsNothing)
{
    BrannicBoard& board = mRig->Board();
    board.SetInputLocked(true);
    Mouse("down", {0, 0});
    EXPECT_TRUE(board.IsHeld());
    EXPECT_TRUE(Path().empty());
    Mouse("drag", {1, 0});
    Mouse("up", {1, 0});
    EXPECT_FALSE(board.IsHeld());
    EXPECT_EQ(mRig->Field().movesMade, 0);
}

/// The greatest number of effects the field's overlay held over frames of dt.
std::size_t MostOverlayEffects(test::BoardRig& rig, float dt, int frames)
{
    std::size_t most = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        rig.Step(dt);
        most = std::max(most, rig.Field().overlay.GetRecords().size());
    }
    return most;
}

TEST_F(BrannicBoardInputTest, WhileThePlayerDragsTheIdleSweepWaitsAndEachReleaseRestartsIt)
{
    test::BoardRig::Options options;
    options.effects = true;
    Show(options);
    BrannicBoard& board = mRig->Board();
    // Captured for 12 s (longer than any sweep interval): single chips trail, no sweep comes.
    Mouse("down", {3, 3});
    EXPECT_TRUE(Captured());
    mRig->Step(0.05f, 20); // the effects of the painting end
    const std::size_t captured = MostOverlayEffects(*mRig, 0.05f, 240);
    EXPECT_GE(captured, 1u);
    EXPECT_LE(captured, 3u);
    // Released: within 10 s a sweep sends a trail across every chip.
    Mouse("up", {3, 3});
    EXPECT_GE(MostOverlayEffects(*mRig, 0.05f, 220), 20u);
    // Paused, nothing trails at all.
    board.SetPaused(true);
    mRig->Step(0.05f, 40);
    EXPECT_EQ(MostOverlayEffects(*mRig, 0.05f, 240), 0u);
}

} // namespace
