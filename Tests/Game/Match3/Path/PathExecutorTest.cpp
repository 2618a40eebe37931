#include "Game/Match3/Path/PathExecutor.h"
#include "Core/Layer/ImageLayer.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/BrannicFallingChips.h"
#include "Game/Match3/Path/PathArrows.h"
#include "Game/Match3/Path/PathExecutionLightning.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

using match3::CellCoord;
using Cells = std::vector<CellCoord>;

/// A board with a red frame around column 3 and 4 for the column cases, the rest in stripes
/// that make no group of three with the frame:
const std::vector<std::string> kBoard = {
    "BGYRRRBG", //
    "GYBRRRGY", //
    "YBGRRRYB", //
    "BGYRRRBG", //
    "GYBRRRGY", //
    "YBGRRRYB", //
    "BGYBGYBG", //
    "GYBGYBGY", //
};

/// Path executions and refills on the game's board (pitch 64, cell (0, 0) at (48, 48)).
class PathExecutorTest : public test::BoardFixture
{
protected:
    /// The rig with kBoard painted.
    test::BoardRig& Painted(const test::BoardRig::Options& options = {})
    {
        test::BoardRig& rig = MakeRig(options);
        rig.Paint(kBoard);
        return rig;
    }

    /// The executor of the move being played.
    PathExecutor& Executor() { return *mRig->Board().GetExecutors().front(); }

    /// The falling groups of column col.
    std::vector<const BrannicFallingChips*> GroupsOfColumn(int col)
    {
        std::vector<const BrannicFallingChips*> found;
        for (const auto& group : Executor().GetFallingGroups())
        {
            if (group->from.col == col)
                found.push_back(group.get());
        }
        return found;
    }

    /// Frames of dt until cell's chip has been collected (its cell let go of it).
    int FramesUntilCollected(const CellCoord& cell, float dt)
    {
        const match3::Chip* chip = mRig->Board().GetCell(cell).chip;
        for (int frame = 1; frame < 100; ++frame)
        {
            mRig->Step(dt);
            if (mRig->Board().GetCell(cell).chip != chip)
                return frame;
        }
        return -1;
    }
};

TEST_F(PathExecutorTest, FiveChipsAreCollectedOneEvery0_04s)
{
    test::BoardRig& rig = Painted();
    const Cells path = {{3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}};
    rig.Play(path);
    EXPECT_EQ(rig.Field().movesMade, 1);
    ASSERT_TRUE(rig.Board().IsExecuting());
    std::vector<int> frames;
    for (const CellCoord& cell : path)
        frames.push_back(FramesUntilCollected(cell, 0.02f) + (frames.empty() ? 0 : frames.back()));
    EXPECT_EQ(frames, (std::vector<int>{2, 4, 6, 8, 10})); // 0.04 s after the release, then 0.04 s apart
    EXPECT_EQ(rig.Field().collected, (std::vector<int>{1, 1, 1, 1, 1}));
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(rig.Field().checks, 1);
    EXPECT_TRUE(rig.RestFaults().empty());
}

TEST_F(PathExecutorTest, ALongFrameCollectsSeveralChips)
{
    test::BoardRig& rig = Painted();
    rig.Play({{3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}});
    rig.Step(0.1f);
    EXPECT_EQ(rig.Field().collected.size(), 2u);
    EXPECT_EQ(Executor().GetNext(), 2);
    rig.Step(0.1f);
    EXPECT_EQ(rig.Field().collected.size(), 5u);
}

TEST_F(PathExecutorTest, AnEmptiedBottomCellLetsTheColumnFallOneRowAndANewChipDropIn)
{
    test::BoardRig& rig = Painted();
    rig.Paint({"", "", "", "", "", "", "", "RRRB"});
    BrannicBoard& board = rig.Board();
    std::vector<const BrannicChip*> column;
    for (int row = 0; row < 7; ++row)
        column.push_back(board.GetChipAt({2, row}));
    const std::vector<std::string> before = rig.Picture();
    rig.Play({{0, 7}, {1, 7}, {2, 7}});
    for (int frame = 0; frame < 6; ++frame) // (2, 7) goes at 0.12 s
        rig.Step(0.02f);
    const auto groups = GroupsOfColumn(2);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->from, (CellCoord{2, 0}));
    EXPECT_EQ(groups[0]->to, (CellCoord{2, 7}));
    ASSERT_EQ(groups[0]->chips.size(), 8u);
    const auto* fresh = static_cast<const BrannicChip*>(groups[0]->chips[0]);
    EXPECT_EQ(fresh->GetPosition().y, 48.0f - 64.0f); // one pitch above row 0
    EXPECT_EQ(fresh->GetLayer().GetAlpha(), 0.0f);
    // The bottom-most chip waits 0.1 s, the one above it 0.04 s more.
    const float restY = column[6]->GetPosition().y;
    rig.Step(0.02f, 3);
    EXPECT_EQ(column[6]->GetPosition().y, restY);
    rig.Step(0.02f, 2);
    EXPECT_GT(column[6]->GetPosition().y, restY);
    EXPECT_EQ(column[5]->GetPosition().y, board.GetCellCentre({2, 5}).y);
    rig.Step(0.02f, 3);
    EXPECT_GT(column[5]->GetPosition().y, board.GetCellCentre({2, 5}).y);
    // The new chip fades in across the top half-cell.
    float seen = 0.0f;
    while (board.IsExecuting())
    {
        rig.Step(0.02f);
        const float alpha = fresh->GetLayer().GetAlpha();
        if (alpha > 0.0f && alpha < 1.0f)
            seen = alpha;
    }
    EXPECT_GT(seen, 0.0f);
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_TRUE(rig.RestFaults().empty());
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(board.GetChipAt({2, row + 1}), column[static_cast<std::size_t>(row)]);
    EXPECT_EQ(board.GetChipAt({2, 0}), fresh);
    EXPECT_EQ(rig.Picture()[7].substr(3), before[7].substr(3));
}

/// A path with two cells of one column (up and down a neighbouring column between them), the
/// order they are collected in, and the one falling group that column must have once both are.
struct CollapseCase
{
    const char* what;
    Cells path;
    int chips;
    int newChips;
};

TEST_F(PathExecutorTest, CollapsesJoinTheGroupsFallingAboveAndBelow)
{
    const CollapseCase cases[] = {
        {"row 5, then row 2: the group below is extended upwards and topped up with two chips",
         {{4, 5}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {4, 2}},
         6,
         2},
        {"row 2, then row 5: the group above is extended downwards",
         {{4, 2}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {4, 5}},
         6,
         2},
        {"rows 1, 5, then 3: the groups above and below merge",
         {{4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {4, 5}, {3, 5}, {3, 4}, {3, 3}, {4, 3}},
         6,
         3},
    };
    for (const CollapseCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        test::BoardRig& rig = Painted();
        rig.Play(c.path);
        int last = 0; // the index of the column's last path cell
        for (std::size_t i = 0; i < c.path.size(); ++i)
            last = c.path[i].col == 4 ? static_cast<int>(i) : last;
        while (Executor().GetNext() <= last)
            rig.Step(0.02f);
        const auto groups = GroupsOfColumn(4);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]->from, (CellCoord{4, 0}));
        EXPECT_EQ(groups[0]->to, (CellCoord{4, 5}));
        ASSERT_EQ(groups[0]->chips.size(), static_cast<std::size_t>(c.chips));
        int made = 0; // new chips start above the board and have not reached row 0 yet
        for (const match3::Chip* chip : groups[0]->chips)
            made += chip->GetPosition().y < rig.Board().GetOrigin().y ? 1 : 0;
        EXPECT_EQ(made, c.newChips);
        for (int row = 0; row <= 5; ++row)
            EXPECT_EQ(rig.Board().GetCell({4, row}).falling, groups[0]);
        ASSERT_TRUE(rig.Settle(0.02f));
        EXPECT_TRUE(rig.RestFaults().empty());
    }
}

TEST_F(PathExecutorTest, FallingChipsKeepTheirDistanceAndLandWithABounce)
{
    test::BoardRig& rig = Painted();
    rig.Paint({"", "", "", "", "", "", "", "RRRB"});
    rig.Play({{0, 7}, {1, 7}, {2, 7}});
    bool bounced = false;
    while (rig.Board().IsExecuting())
    {
        rig.Step(0.02f);
        for (const auto& executor : rig.Board().GetExecutors())
        {
            for (const auto& group : executor->GetFallingGroups())
            {
                for (std::size_t i = 1; i < group->chips.size(); ++i)
                    EXPECT_GE(group->chips[i]->GetPosition().y - group->chips[i - 1]->GetPosition().y,
                              0.97f * 64.0f - 1e-3f);
            }
        }
        const BrannicChip* bottom = rig.Board().GetChipAt({2, 7});
        bounced = bounced || (bottom != nullptr && bottom->GetImageLayer()->GetPosition().y > -28.0f);
    }
    EXPECT_TRUE(bounced);
}

TEST_F(PathExecutorTest, AnLShapedPathLightsFourSegmentsTheMiddleTwoAtTheCorner)
{
    test::BoardRig& rig = Painted();
    BrannicBoard& board = rig.Board();
    const std::size_t layers = board.GetBoardLayer().GetChildren().size();
    rig.Play({{3, 0}, {4, 0}, {4, 1}});
    const PathExecutionLightning* lightning = Executor().GetLightning();
    ASSERT_NE(lightning, nullptr);
    EXPECT_EQ(board.GetBoardLayer().GetChildren().back(), lightning);
    const auto& segments = lightning->GetSegments();
    ASSERT_EQ(segments.size(), 4u);
    const float half = std::numbers::pi_v<float> / 2.0f;
    struct Expected
    {
        CellCoord cell;
        float sourceX, sourceY, angle;
    };
    const Expected expected[] = {
        {{3, 0}, 0, 0, 0.0f}, {{4, 0}, 32, 32, -half}, {{4, 0}, 0, 32, -half}, {{4, 1}, 0, 0, half}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const math::Vector3 centre = board.GetCellCentre(expected[i].cell);
        EXPECT_EQ(segments[i].x, centre.x);
        EXPECT_EQ(segments[i].y, centre.y);
        EXPECT_EQ(segments[i].sourceX, expected[i].sourceX);
        EXPECT_EQ(segments[i].sourceY, expected[i].sourceY);
        EXPECT_EQ(segments[i].sourceWidth, 32.0f);
        EXPECT_NEAR(segments[i].angle, expected[i].angle, 1e-5f);
        EXPECT_EQ(segments[i].scaleX, 2.0f);
        EXPECT_EQ(segments[i].alpha, 0.0f);
    }
    // Each collection lights its cell's segments; the corner's second one 0.02 s after its first.
    FramesUntilCollected({3, 0}, 0.01f);
    EXPECT_GT(segments[0].alpha, 0.0f);
    EXPECT_EQ(segments[1].alpha, 0.0f);
    FramesUntilCollected({4, 0}, 0.01f);
    EXPECT_GT(segments[1].alpha, 0.0f);
    EXPECT_EQ(segments[2].alpha, 0.0f);
    rig.Step(0.01f, 2);
    EXPECT_GT(segments[2].alpha, 0.0f);
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(board.GetBoardLayer().GetChildren().size(), layers);
}

TEST_F(PathExecutorTest, WithoutItsLightningPictureAPathIsExecutedWithoutTheStrip)
{
    test::BoardRig::Options options;
    options.lightning = false;
    test::BoardRig& rig = Painted(options);
    const std::size_t layers = rig.Board().GetBoardLayer().GetChildren().size();
    rig.Play({{3, 0}, {4, 0}, {5, 0}});
    EXPECT_TRUE(LogMentions(L"lightning strip cannot be made"));
    EXPECT_EQ(Executor().GetLightning(), nullptr);
    EXPECT_EQ(rig.Board().GetBoardLayer().GetChildren().size(), layers);
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(rig.Field().collected.size(), 3u);
    EXPECT_TRUE(rig.RestFaults().empty());
}

TEST_F(PathExecutorTest, AChipThatBecameABonusInAMoveIsDeletedWhenItIsCollectedLater)
{
    test::BoardRig& rig = Painted();
    BrannicBoard& board = rig.Board();
    rig.Drag({{3, 0}, {4, 0}, {5, 0}, {5, 1}});
    board.PlaceBonus({5, 1}, 2, false); // the award of a figure, swapped when collected
    board.ReleasePath();
    const BrannicChip* bonus = board.GetChipAt({5, 1});
    bool waited = false;
    while (board.IsExecuting())
    {
        rig.Step(0.02f);
        waited = waited || (board.IsExecuting() && bonus->IsTurningIntoBonus() && bonus->IsSwapConfirmed() &&
                            Executor().GetFallingGroups().empty());
    }
    EXPECT_TRUE(waited);                         // the execution waits for the swap
    EXPECT_EQ(rig.Field().collected.size(), 4u); // the chip was scored like the others
    ASSERT_EQ(board.GetChipAt({5, 1}), bonus);
    EXPECT_TRUE(bonus->IsBonus());
    EXPECT_FALSE(bonus->IsBecomingBonus() || bonus->IsSwapConfirmed() || bonus->IsTurningIntoBonus());
    ASSERT_TRUE(rig.Settle(0.02f));

    // Collected as a bonus in the next move, it goes like any other chip.
    rig.Paint({"", "RRRRR1"});
    rig.Play({{3, 1}, {4, 1}, {5, 1}});
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(rig.Field().bonusesUsed, (std::vector<int>{1}));
    EXPECT_TRUE(rig.RestFaults().empty()); // its cell holds a new chip, no chip more
    EXPECT_EQ(rig.ColourCounts()[0], 0);
}

TEST_F(PathExecutorTest, AfterManyRandomMovesTheBoardIsWholeAndAtRest)
{
    test::BoardRig::Options options;
    options.colours = {1, 3, 4}; // no blue: new chips must keep to the level's colours
    test::BoardRig& rig = MakeRig(options);
    unsigned seed = 11;
    int moves = 0;
    for (int turn = 0; turn < 40; ++turn)
    {
        SCOPED_TRACE(turn);
        const Cells path = rig.FindMove(seed);
        if (path.empty())
        {
            rig.Board().GetReshuffleWave().Start();
            ASSERT_TRUE(rig.Settle(0.02f));
            continue;
        }
        rig.Play(path);
        ++moves;
        ASSERT_TRUE(rig.Settle(0.02f));
        const auto faults = rig.RestFaults();
        ASSERT_TRUE(faults.empty()) << faults.front();
    }
    EXPECT_EQ(rig.Field().movesMade, moves);
    EXPECT_EQ(rig.Field().checks, moves);
    EXPECT_GE(rig.Field().collected.size(), static_cast<std::size_t>(3 * moves));
    EXPECT_EQ(rig.ColourCounts()[2], 0);
}

} // namespace
