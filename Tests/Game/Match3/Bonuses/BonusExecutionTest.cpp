#include "Game/Match3/Bonuses/BonusExecution.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Random.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/PathExecutor.h"
#include "Tests/Game/Match3/Bonuses/BonusFixture.h"
#include "Tests/Game/Support/InterfaceLayout.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

namespace
{

using match3::CellCoord;

using BonusExecutionTest = test::BonusFixture;

constexpr float kPi = std::numbers::pi_v<float>;

/// The distance in cells between a and b.
float Distance(const CellCoord& a, const CellCoord& b)
{
    return std::hypot(static_cast<float>(a.col - b.col), static_cast<float>(a.row - b.row));
}

TEST_F(BonusExecutionTest, ABombTakesItsOwnCellAtOnceAndEachFurtherCell0_14sLaterThenPushesAround)
{
    test::BoardRig& rig = Rig();
    BrannicBoard& board = rig.Board();
    const CellCoord origin{3, 3};
    PutBonus(1, origin);
    SetBonusLevel(1, 2); // a bomb of 8: its cell, the four neighbours, the four diagonals
    constexpr float dt = 0.005f;
    bool ownCellAtOnce = false;
    bool fired = false;
    const auto watch = [&](float)
    {
        // At the frame the bonus goes, its link has taken its own cell, at distance 0.
        const auto& executors = board.GetExecutors();
        if (fired || executors.empty() || executors.front()->GetBonusExecutions().empty())
            return;
        fired = true;
        ownCellAtOnce = executors.front()->GetBonusExecutions().front()->GetLinks().front().nextCell == 1;
    };
    Firing firing = Fire(origin, dt, watch);
    std::map<CellCoord, float>& removedAt = firing.removedAt;
    std::map<CellCoord, float>& pushedAt = firing.pushedAt;
    ASSERT_EQ(removedAt.count(origin), 1u);
    EXPECT_TRUE(ownCellAtOnce);
    const float firedAt = removedAt[origin];
    ASSERT_EQ(removedAt.size(), 9u);
    for (const auto& [cell, at] : removedAt)
        EXPECT_NEAR(at - firedAt, BonusExecution::kCellTime * Distance(origin, cell), dt * 1.01f)
            << cell.col << ", " << cell.row;
    // The push rings reach 1.5 times the diagonal: the cells two away are pushed at 0.28 s.
    for (const CellCoord& cell : {CellCoord{1, 3}, CellCoord{5, 3}, CellCoord{3, 5}})
    {
        ASSERT_EQ(pushedAt.count(cell), 1u) << cell.col << ", " << cell.row;
        EXPECT_NEAR(pushedAt[cell] - firedAt, 2.0f * BonusExecution::kCellTime, dt * 1.01f);
    }
    EXPECT_EQ(pushedAt.count({6, 3}), 0u);
    EXPECT_EQ(pushedAt.count({0, 3}), 0u);
}

TEST_F(BonusExecutionTest, ChainedLinksStartOneAfterAnotherAsFarApartAsTheirOrigins)
{
    struct LinkCase
    {
        const char* name;
        int kind;
        std::vector<CellCoord> origins;
        int scene; ///< the lightning scene joining the first two links; 0 none
    };
    const LinkCase cases[] = {
        {"a chained bomb two cells on: 0.28 s, the meteor flying between", 3, {{1, 1}, {3, 1}}, 0},
        {"a chained bomb across the board and on by one", 3, {{1, 1}, {4, 5}, {4, 6}}, 0},
        {"a chained bomb twice on one cell: the second at once, the meteor staying", 3, {{1, 1}, {1, 1}}, 0},
        {"a chained lightning a cell on: no scene, 0.14 s", 4, {{1, 1}, {2, 1}}, 0},
        {"a chained lightning three cells on: the scene of 4", 4, {{1, 1}, {4, 1}}, 4},
        {"a chained lightning on a slant: the scene of 3, turned and squeezed", 4, {{1, 1}, {3, 2}}, 3},
    };
    constexpr float dt = 0.005f;
    for (const LinkCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::BoardRig& rig = Rig();
        BrannicBoard& board = rig.Board();
        BonusTargetList list;
        list.kind = c.kind;
        for (const CellCoord& origin : c.origins)
            list.areas.push_back(BonusTarget{origin, {}, {}, 0, 0, 0, 0, 0});
        PathExecutor executor;
        BonusExecution firing(&executor, &board);
        firing.Setup(list);
        layer::ParticlesLayer* meteor = firing.GetMeteor();
        EXPECT_EQ(meteor != nullptr, c.kind == 3);

        std::vector<float> starts;
        float doneAt = -1.0f;
        const math::Vector3 from = board.GetCellCentre(c.origins[0]);
        const math::Vector3 to = board.GetCellCentre(c.origins[1]);
        const float firstWay = BonusExecution::kCellTime * Distance(c.origins[0], c.origins[1]);
        for (int frame = 0; frame < 1000 && doneAt < 0.0f; ++frame)
        {
            const float now = static_cast<float>(frame) * dt;
            const std::size_t before = firing.GetNextLink();
            firing.Update(dt);
            if (firing.GetNextLink() != before)
                starts.push_back(now);
            if (firing.IsDone())
                doneAt = now;
            if (meteor != nullptr && starts.size() == 1 && std::fabs(now - firstWay / 2.0f) < dt / 2.0f)
            {
                // Half-way in time, half-way in space.
                const math::Vector2 at = meteor->GetEmitter()->GetPosition();
                EXPECT_NEAR(at.x, (from.x + to.x) / 2.0f, 2.0f);
                EXPECT_NEAR(at.y, (from.y + to.y) / 2.0f, 2.0f);
            }
        }
        ASSERT_EQ(starts.size(), c.origins.size());
        EXPECT_EQ(starts[0], 0.0f);
        const auto& movies = rig.Field().movies.GetRecords();
        if (c.scene == 0)
        {
            for (std::size_t i = 1; i < starts.size(); ++i)
            {
                const float way = BonusExecution::kCellTime * Distance(c.origins[i - 1], c.origins[i]);
                EXPECT_NEAR(starts[i] - starts[i - 1], way, dt * 1.01f);
            }
            EXPECT_TRUE(movies.empty());
        }
        else
        {
            // The link waits for its scene: 0.6 to 1 s of it, times 0.3.
            EXPECT_GE(starts[1], 0.18f - dt);
            EXPECT_LE(starts[1], 0.3f + dt);
            ASSERT_EQ(movies.size(), 1u);
            const layer::SceneLWLayer& movie = *movies.front().layer;
            EXPECT_EQ(movie.GetEndTime(), static_cast<float>(c.scene));
            EXPECT_NEAR(movies.front().endTime - movie.GetStartTime(), starts[1], dt * 1.01f);
            const float cells = static_cast<float>(c.scene - 1);
            EXPECT_EQ(movie.GetPosition(), from);
            EXPECT_NEAR(movie.GetRotation().z, std::atan2(to.y - from.y, to.x - from.x), 1e-4f);
            EXPECT_NEAR(movie.GetScale().x, cells / Distance(c.origins[0], c.origins[1]), 1e-4f);
        }
        // A bomb's link without cells ends at once; a lightning's lasts a second.
        EXPECT_NEAR(doneAt - starts.back(), c.kind == 3 ? dt : 1.0f + dt, dt * 1.01f);
        if (meteor != nullptr)
        {
            EXPECT_EQ(firing.GetMeteor(), nullptr);
            EXPECT_EQ(meteor->GetEmitter()->GetState(), render::ParticleEmitter::STATE_INTERRUPTED);
        }
    }
}

TEST_F(BonusExecutionTest, ALightningPlaysAScenePerArmTurnedItsWayAndLastsASecond)
{
    test::BoardRig& rig = Rig();
    BrannicBoard& board = rig.Board();
    PutBonus(2, {3, 3});
    SetBonusLevel(2, 1); // 6 cells: with the counter at 0, arms of 1 right, down, left and 2 up
    *math::RandomSeed() = 0;
    board.FireBonusAt({3, 3});
    constexpr float dt = 0.01f;
    int frames = 0;
    while (rig.Field().movies.GetRecords().empty() && frames < 20)
    {
        rig.Step(dt);
        ++frames;
    }
    const auto& movies = rig.Field().movies.GetRecords();
    ASSERT_EQ(movies.size(), 4u);
    // Right, down, left, up: the scenes of 2, 2, 2 and 3 cells.
    const float scenes[] = {2.0f, 2.0f, 2.0f, 3.0f};
    for (std::size_t arm = 0; arm < 4; ++arm)
    {
        const layer::SceneLWLayer& movie = *movies[arm].layer;
        EXPECT_NEAR(movie.GetRotation().z, static_cast<float>(arm) * kPi / 2.0f, 1e-5f);
        EXPECT_EQ(movie.GetEndTime(), scenes[arm]);
        EXPECT_EQ(movie.GetPosition(), board.GetCellCentre({3, 3}));
        const float length = movies[arm].endTime - movie.GetStartTime();
        EXPECT_GE(length, 0.6f);
        EXPECT_LE(length, 1.0f);
    }
    // The firing ends a second after its first frame.
    int firingFrames = 0;
    while (!board.GetExecutors().empty() && !board.GetExecutors().front()->GetBonusExecutions().empty())
    {
        rig.Step(dt);
        ++firingFrames;
    }
    EXPECT_NEAR(static_cast<float>(firingFrames) * dt, 1.0f, 2.5f * dt); // and the frame that sees it end
}

TEST_F(BonusExecutionTest, BlastsSetOffTheBonusesTheyReachAndTheBoardRefillsAfterEachKind)
{
    struct KindCase
    {
        const char* name;
        std::vector<std::string> board; ///< painted over the drawn board; " " keeps a chip
        int pathRow;                    ///< the path runs through its first three cells
        int level;                      ///< the player's level of every bonus upgrade
        std::vector<int> used;
    };
    const KindCase cases[] = {
        {"a bomb setting off a lightning", {"", "", "", "RR12"}, 3, 0, {1, 2}},
        {"a lightning setting off a bomb below it", {"", "", "", "RR2", "  1"}, 3, 0, {2, 1}},
        {"a chained bomb of three links", {"", "", "", "RR3"}, 3, 2, {3}},
        {"a chained lightning of three links", {"", "", "", "RR4"}, 3, 2, {4}},
        {"a chained bomb of two at the top edge", {"RR3"}, 0, 1, {3}},
        {"a chained bomb whose second link takes no cell", {"", "", "", "RR3"}, 3, 3, {3}},
    };
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::BoardRig& rig = Rig();
        for (int kind = 1; kind <= 4; ++kind)
            SetBonusLevel(kind, c.level);
        std::vector<std::string> rows = rig.Picture();
        for (std::size_t row = 0; row < c.board.size(); ++row)
        {
            for (std::size_t col = 0; col < c.board[row].size(); ++col)
            {
                if (c.board[row][col] != ' ')
                    rows[row][col] = c.board[row][col];
            }
        }
        rig.Paint(rows);
        rig.Play({{0, c.pathRow}, {1, c.pathRow}, {2, c.pathRow}});
        ASSERT_TRUE(rig.Settle(0.02f));
        EXPECT_EQ(rig.Field().bonusesUsed, c.used);
        const auto faults = rig.RestFaults();
        EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

TEST_F(BonusExecutionTest, WithoutALightningSceneTheBoardIsNotSetUp)
{
    test::WriteInterfaceLayout(mFolder, test::BoardGeometry());
    test::WriteLightningScenes(mFolder);
    std::filesystem::remove(mFolder.Path() / "data/scene/5_la.scn");
    test::RecordingRender render;
    gui::GuiDefaults::SetRender(&render);
    const auto layout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
    {
        test::TestField field;
        BrannicBoard board;
        EXPECT_EQ(board.Init(&field, 8, 8, {1, 2}, layout.get()), OB_FAIL);
    }
    EXPECT_TRUE(LogMentions(L"data/scene/5_la.scn"));
    gui::GuiDefaults::SetRender(nullptr);
}

} // namespace
