#include "Game/Match3/Board/ReshuffleWave.h"
#include "Core/Math/Random.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using match3::CellCoord;

/// No two neighbours share a colour; two lightning chips touch three colours each.
const std::vector<std::string> kNoMove = {
    "RBG2RBGY", //
    "GYRBGYRB", //
    "RBGYRBGY", //
    "GYRBGYRB", //
    "RBGYRBGY", //
    "GYRBGYRB", //
    "RBGYRBGY", //
    "GYRBG2RB", //
};

/// When something first happened to a chip, in seconds after the reshuffle started (-1: never).
struct Moments
{
    float hideStart = -1.0f;
    float hideEnd = -1.0f;
    float recoloured = -1.0f;
};

using ReshuffleWaveTest = test::BoardFixture;

TEST_F(ReshuffleWaveTest, ABoardWithoutAMoveIsRecolouredInTwoDiagonalWavesKeepingItsColourCounts)
{
    test::BoardRig& rig = MakeRig();
    rig.Paint(kNoMove);
    BrannicBoard& board = rig.Board();
    ASSERT_FALSE(board.HasMove());
    const std::vector<int> counts = rig.ColourCounts();
    EXPECT_EQ(counts[0], 2);
    board.GetReshuffleWave().Start();
    EXPECT_EQ(board.GetReshuffleWave().GetEntries().size(), 62u);

    std::map<CellCoord, Moments> moments;
    float done = -1.0f;
    constexpr float dt = 0.005f; // each step of a wave may take one frame more than its 0.1 s
    for (int frame = 1; frame <= 1000 && done < 0.0f; ++frame)
    {
        const float now = static_cast<float>(frame) * dt;
        std::map<CellCoord, bool> wasShowing;
        rig.Step(dt);
        for (int col = 0; col < 8; ++col)
        {
            for (int row = 0; row < 8; ++row)
            {
                const BrannicChip& chip = *board.GetChipAt({col, row});
                Moments& seen = moments[{col, row}];
                if (chip.IsHiding() && seen.hideStart < 0.0f)
                    seen.hideStart = now;
                if (!chip.IsHiding() && seen.hideStart >= 0.0f && seen.hideEnd < 0.0f)
                    seen.hideEnd = now;
                if (chip.IsShowing() && seen.recoloured < 0.0f)
                    seen.recoloured = now;
            }
        }
        if (rig.Field().reshufflesDone > 0)
            done = now;
    }
    // Diagonal d hides (d + 1) × 0.1 s after the start and is recoloured 1 s later; the wave
    // is done once the last chip has shown itself again.
    const Moments first = moments[CellCoord{0, 0}];
    const Moments last = moments[CellCoord{7, 7}];
    EXPECT_NEAR(first.hideStart, 0.1f, 0.006f);
    EXPECT_NEAR(last.hideStart, 1.5f + 0.04f, 0.045f);
    EXPECT_NEAR(last.recoloured, 2.5f + 0.04f, 0.045f);
    EXPECT_NEAR(done, 2.9f + 0.05f, 0.055f);
    for (const auto& [cell, seen] : moments)
    {
        if (board.GetChipAt(cell)->IsBonus())
        {
            EXPECT_LT(seen.hideStart, 0.0f); // bonus chips are left alone
            continue;
        }
        EXPECT_GT(seen.recoloured, 0.0f);
        EXPECT_LE(seen.hideEnd, seen.recoloured) << cell.col << ", " << cell.row;
    }
    EXPECT_EQ(board.GetChipAt({3, 0})->GetBonusKind(), 2);
    EXPECT_EQ(board.GetChipAt({5, 7})->GetBonusKind(), 2);
    EXPECT_EQ(rig.ColourCounts(), counts);
    EXPECT_TRUE(board.HasMove());
    EXPECT_EQ(rig.Field().reshufflesDone, 1);
    EXPECT_TRUE(rig.RestFaults().empty());
    for (const auto& chip : board.GetChips())
        EXPECT_EQ(static_cast<const BrannicChip*>(chip.get())->GetLayer().GetScale().x, 1.0f);
}

TEST_F(ReshuffleWaveTest, ThePermutationIsDrawnAgainUntilItLeavesAMove)
{
    // Three reds among pairs: most permutations of this small board leave no group of three.
    test::BoardRig::Options options;
    options.geometry.cols = 3;
    options.geometry.rows = 3;
    test::BoardRig& rig = MakeRig(options);
    for (unsigned seed = 0; seed < 20; ++seed)
    {
        SCOPED_TRACE(seed);
        rig.Paint({"RBR", //
                   "GRY", //
                   "YBG"});
        ASSERT_FALSE(rig.Board().HasMove());
        *math::RandomSeed() = seed * 1000;
        rig.Board().GetReshuffleWave().Start();
        ASSERT_TRUE(rig.Settle(0.05f));
        EXPECT_TRUE(rig.Board().HasMove());
        EXPECT_EQ(rig.ColourCounts(), (std::vector<int>{0, 3, 2, 2, 2}));
    }
}

TEST_F(ReshuffleWaveTest, ABoardOfBonusChipsOnlyGetsOneColourChipSoThatItHasAMove)
{
    test::BoardRig::Options options;
    options.geometry.cols = 4;
    options.geometry.rows = 4;
    test::BoardRig& rig = MakeRig(options);
    rig.Paint({"1234", "4321", "1234", "4321"});
    ASSERT_FALSE(rig.Board().HasMove());
    rig.Board().GetReshuffleWave().Start();
    ASSERT_TRUE(rig.Settle(0.05f));
    const std::vector<int> counts = rig.ColourCounts();
    EXPECT_EQ(counts[0], 15);
    EXPECT_TRUE(rig.Board().HasMove());
    EXPECT_TRUE(LogMentions(L"bonus chips only"));
}

} // namespace
