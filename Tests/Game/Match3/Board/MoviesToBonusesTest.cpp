#include "Game/Match3/Board/MoviesToBonuses.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using match3::CellCoord;

/// Leftover moves turned into bonus chips on the game's board, its effects loaded.
class MoviesToBonusesTest : public test::BoardFixture
{
protected:
    test::BoardRig& Rig()
    {
        test::BoardRig::Options options;
        options.effects = true;
        return MakeRig(options);
    }
};

TEST_F(MoviesToBonusesTest, FiveMovesLaunchFiveMeteors0_3sApartEachTurningADistinctChipIntoABonus)
{
    test::BoardRig& rig = Rig();
    MoviesToBonuses meteors;
    ASSERT_EQ(meteors.Start(&rig.Field(), 5), OB_OK);
    EXPECT_FALSE(meteors.IsDone());
    std::set<CellCoord> targets;
    for (const auto& flight : meteors.GetFlights())
    {
        targets.insert(flight.target);
        EXPECT_FALSE(rig.Board().GetChipAt(flight.target)->IsBonus());
    }
    EXPECT_EQ(targets.size(), 5u);
    // One launch at once, then one every 0.3 s, each taking a move from the counter.
    constexpr float dt = 0.05f;
    std::vector<int> launches;
    int frame = 0;
    for (; frame < 400 && !meteors.IsDone(); ++frame)
    {
        const unsigned launched = meteors.GetLaunched();
        meteors.Update(dt);
        rig.Step(dt);
        if (meteors.GetLaunched() != launched)
            launches.push_back(frame);
        // A meteor in flight plays on.
        for (const auto& flight : meteors.GetFlights())
        {
            if (flight.meteor != nullptr)
            {
                EXPECT_EQ(flight.meteor->GetEmitter()->GetState(), render::ParticleEmitter::STATE_PLAYING);
            }
        }
    }
    ASSERT_EQ(launches.size(), 5u);
    EXPECT_EQ(launches[0], 0);
    for (std::size_t i = 1; i < launches.size(); ++i)
    {
        const int apart = launches[i] - launches[i - 1]; // 0.3 s, or a frame more as the timer lands
        EXPECT_TRUE(apart == 6 || apart == 7) << apart;
    }
    EXPECT_EQ(rig.Field().movesUsed, 5);
    ASSERT_TRUE(meteors.IsDone());
    EXPECT_EQ(std::set<CellCoord>(rig.Field().randomBonuses.begin(), rig.Field().randomBonuses.end()), targets);
    for (const CellCoord& cell : targets)
    {
        const BrannicChip& chip = *rig.Board().GetChipAt(cell);
        EXPECT_TRUE(chip.IsBonus());
        EXPECT_FALSE(chip.IsBecomingBonus() || chip.IsSwapConfirmed() || chip.IsTurningIntoBonus());
    }
    EXPECT_EQ(rig.ColourCounts()[0], 5);
}

TEST_F(MoviesToBonusesTest, StoppedInFlightNothingMoreLandsAndTheMeteorsDieOut)
{
    test::BoardRig& rig = Rig();
    MoviesToBonuses meteors;
    ASSERT_EQ(meteors.Start(&rig.Field(), 5), OB_OK);
    constexpr float dt = 0.05f;
    for (int frame = 0; frame < 8; ++frame)
    {
        meteors.Update(dt);
        rig.Step(dt);
    }
    ASSERT_GE(meteors.GetLaunched(), 2u);
    const std::size_t landed = rig.Field().randomBonuses.size();
    ASSERT_LT(landed, meteors.GetLaunched()) << "some meteor is in flight";
    meteors.Stop();
    EXPECT_TRUE(meteors.IsDone());
    for (int frame = 0; frame < 200; ++frame)
    {
        meteors.Update(dt);
        rig.Step(dt);
    }
    EXPECT_EQ(rig.Field().randomBonuses.size(), landed);
    EXPECT_TRUE(rig.Field().overlay.GetRecords().empty()) << "the meteors died out";
}

TEST_F(MoviesToBonusesTest, NoMoveLeftIsDoneAtOnceAndMoreMovesThanChipsFlyToEveryChipOnce)
{
    test::BoardRig::Options options;
    options.geometry.cols = 2;
    options.geometry.rows = 2;
    test::BoardRig& rig = MakeRig(options);
    rig.Paint({"R1", "BG"});
    MoviesToBonuses meteors;
    ASSERT_EQ(meteors.Start(&rig.Field(), 0), OB_OK);
    EXPECT_TRUE(meteors.IsDone());
    ASSERT_EQ(meteors.Start(&rig.Field(), 7), OB_OK);
    EXPECT_EQ(meteors.GetFlights().size(), 3u);
    EXPECT_TRUE(LogMentions(L"7 leftover moves but 3 colour chips"));
    for (int frame = 0; frame < 400 && !meteors.IsDone(); ++frame)
    {
        meteors.Update(0.05f);
        rig.Step(0.05f);
    }
    EXPECT_TRUE(meteors.IsDone());
    EXPECT_EQ(rig.ColourCounts()[0], 4);
    EXPECT_EQ(rig.Field().movesUsed, 3);
}

} // namespace
