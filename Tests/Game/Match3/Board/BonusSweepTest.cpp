#include "Game/Match3/Board/BonusSweep.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Board/MoviesToBonuses.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/PathExecutor.h"
#include "Tests/Game/Match3/Bonuses/BonusFixture.h"

#include <gtest/gtest.h>

namespace
{

using match3::CellCoord;

/// The end-of-level sweep of the bonus chips left on the board.
class BonusSweepTest : public test::BonusFixture
{
protected:
    /// True when every cell holds a resting chip and nothing is falling or locked.
    static bool Settled(BrannicBoard& board)
    {
        for (int col = 0; col < static_cast<int>(board.GetCols()); ++col)
        {
            for (int row = 0; row < static_cast<int>(board.GetRows()); ++row)
            {
                const match3::Cell& cell = board.GetCell({col, row});
                if (cell.chip == nullptr || cell.falling != nullptr || cell.locked ||
                    static_cast<const BrannicChip*>(cell.chip)->IsFalling())
                    return false;
            }
        }
        return true;
    }

    /// Sweeps the board in frames of dt; the number of firings, each checked to start on a
    /// settled board with nothing else running. -1 when the sweep does not end in time.
    int Sweep(float dt)
    {
        BrannicBoard& board = mRig->Board();
        BonusSweep sweep;
        sweep.Init(&mRig->Field());
        int firings = 0;
        for (int frame = 0; frame < 3000; ++frame)
        {
            const bool settled = !board.IsExecuting() && Settled(board);
            sweep.Update(dt);
            if (sweep.IsDone())
                return firings;
            if (board.IsExecuting() && board.GetExecutors().size() == 1 &&
                board.GetExecutors().front()->GetNext() == 0 && settled)
                ++firings;
            EXPECT_LE(board.GetExecutors().size(), 1u);
            mRig->Step(dt);
        }
        return -1;
    }
};

TEST_F(BonusSweepTest, ThreeBonusesLeftFireOneAfterAnotherEachOnASettledBoard)
{
    test::BoardRig& rig = Rig();
    PutBonus(1, {0, 0});
    PutBonus(1, {7, 0});
    PutBonus(1, {4, 7});
    EXPECT_EQ(Sweep(0.02f), 3);
    EXPECT_EQ(rig.Field().bonusesUsed, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(rig.Field().collected.size(), 2u + 2u + 3u); // two corners of three cells, one edge of four
    EXPECT_EQ(rig.ColourCounts()[0], 0);
    ASSERT_TRUE(rig.Settle(0.02f));
    const auto faults = rig.RestFaults();
    EXPECT_TRUE(faults.empty()) << faults.front();

    // Nothing left: done at once.
    EXPECT_EQ(Sweep(0.02f), 0);
}

TEST_F(BonusSweepTest, LeftoverMovesBecomeConfirmedBonusesThatTheSweepThenFires)
{
    test::BoardRig& rig = Rig();
    BrannicBoard& board = rig.Board();

    // A placement left unconfirmed waits for a collection that never comes at a level's end.
    board.PlaceBonus({5, 5}, 2, false);
    rig.Step(0.05f, 40);
    EXPECT_TRUE(board.GetChipAt({5, 5})->IsTurningIntoBonus());
    EXPECT_FALSE(board.GetChipAt({5, 5})->IsBonus());
    board.ClearBonusTransforms();

    // The meteors' placements complete by themselves, so the converter ends.
    MoviesToBonuses meteors;
    ASSERT_EQ(meteors.Start(&rig.Field(), 4), OB_OK);
    for (int frame = 0; frame < 400 && !meteors.IsDone(); ++frame)
    {
        meteors.Update(0.05f);
        rig.Step(0.05f);
    }
    ASSERT_TRUE(meteors.IsDone());
    ASSERT_EQ(rig.Field().randomBonuses.size(), 4u);
    for (const CellCoord& cell : rig.Field().randomBonuses)
        EXPECT_TRUE(board.GetChipAt(cell)->IsBonus());

    const int firings = Sweep(0.02f);
    EXPECT_GE(firings, 1); // a blast may set off the others itself
    EXPECT_EQ(rig.Field().bonusesUsed.size(), 4u);
    EXPECT_EQ(rig.ColourCounts()[0], 0);
    ASSERT_TRUE(rig.Settle(0.02f));
    const auto faults = rig.RestFaults();
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace
