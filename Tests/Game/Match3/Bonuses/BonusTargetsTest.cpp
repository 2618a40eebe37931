#include "Game/Match3/Bonuses/BonusTargets.h"
#include "Core/Math/Random.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Tests/Game/Match3/Bonuses/BonusFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace
{

using match3::CellCoord;
using Cells = std::set<CellCoord>;

using BonusTargetsTest = test::BonusFixture;

/// One bonus, its targets drawn with the shared random counter at 0.
struct AreaCase
{
    const char* name;
    int kind;
    int level; ///< the player's upgrade level of the kind
    CellCoord origin;
    std::vector<std::string> picture; ///< as BonusFixture::Picture
    Cells outside;                    ///< push cells outside the board
    int reach;
};

TEST_F(BonusTargetsTest, RingsGoOutwardByDistanceEachInColumnThenRowOrder)
{
    const std::map<int, BonusTargets::Ring>& rings = Rig().Board().GetBonusTargets().GetRings();
    ASSERT_GE(rings.size(), 4u);
    EXPECT_EQ(rings.at(0).offsets, (std::vector<CellCoord>{{0, 0}}));
    EXPECT_EQ(rings.at(1).offsets, (std::vector<CellCoord>{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(rings.at(2).offsets, (std::vector<CellCoord>{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}));
    EXPECT_EQ(rings.at(3).offsets, (std::vector<CellCoord>{{-2, 0}, {0, -2}, {0, 2}, {2, 0}}));
    EXPECT_FLOAT_EQ(rings.at(2).distance, std::sqrt(2.0f));
    std::size_t offsets = 0;
    for (const auto& [index, ring] : rings)
        offsets += ring.offsets.size();
    EXPECT_EQ(offsets, 15u * 15u); // every offset within the board's reach, once
    EXPECT_FLOAT_EQ(rings.rbegin()->second.distance, std::sqrt(98.0f));
}

TEST_F(BonusTargetsTest, EachKindAndSizeDestroysItsAreaPushesAroundItAndLeavesTheBoardWhole)
{
    // clang-format off
    const AreaCase cases[] = {
        {"a bomb of 4 in the middle: its cell and the ring of four, the diagonals pushed", 1, 0, {3, 3},
         {"........", //
          "........", //
          "..pxp...", //
          "..xOx...", //
          "..pxp...", //
          "........", //
          "........", //
          "........"},
         {}, 1},
        {"a bomb of 2: its cell and two of the four, the rest pushed", 1, 1, {3, 3},
         {"........", //
          "........", //
          "..ppp...", //
          "..xOx...", //
          "..ppp...", //
          "........", //
          "........", //
          "........"},
         {}, 1},
        {"a bomb of 4 in a corner: off-board cells use up the count", 1, 0, {0, 0},
         {"Ox......", //
          "xp......", //
          "........", //
          "........", //
          "........", //
          "........", //
          "........", //
          "........"},
         {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {1, -1}}, 1},
        {"a lightning of 5: its cell, the four and one cell two away, the flanks and ends pushed", 2, 1, {3, 3},
         {"...p....", //
          "..pXp...", //
          "..pXp...", //
          ".pXOXp..", //
          "..pXp...", //
          "...p....", //
          "........", //
          "........"},
         {}, 2},
    };
    // clang-format on
    for (const AreaCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::BoardRig& rig = Rig();
        BrannicBoard& board = rig.Board();
        BrannicChip& bonus = PutBonus(c.kind, c.origin);
        SetBonusLevel(c.kind, c.level);

        // The preview: the targets, and the chips of the first area swaying towards the bonus.
        *math::RandomSeed() = 0;
        bonus.ShowBonusArea(c.origin);
        ASSERT_EQ(bonus.GetTargets().areas.size(), 1u);
        const BonusTarget area = bonus.GetTargets().areas.front();
        EXPECT_EQ(Picture(area), c.picture);
        EXPECT_EQ(OutsidePushes(area), c.outside);
        EXPECT_EQ(area.reach, c.reach);
        match3::Cell* bonusCell = &board.GetCell(c.origin);
        for (const CellCoord& cell : area.cells)
        {
            const auto& attractors = board.GetChipAt(cell)->GetAttractors();
            EXPECT_NE(std::find(attractors.begin(), attractors.end(), bonusCell), attractors.end());
        }
        bonus.HideBonusArea();
        for (const auto& chip : board.GetChips())
            EXPECT_TRUE(static_cast<const BrannicChip*>(chip.get())->GetAttractors().empty());

        // Fired with the same draw: exactly the area's chips are collected, the chips of its
        // push cells are pushed, and the board refills.
        *math::RandomSeed() = 0;
        const Firing firing = Fire(c.origin, 0.01f);
        Cells destroyed;
        for (const auto& [cell, at] : firing.removedAt)
            destroyed.insert(cell);
        EXPECT_EQ(destroyed, Cells(area.cells.begin(), area.cells.end()));
        for (const CellCoord& cell : area.pushCells)
        {
            if (board.IsInside(cell) && destroyed.count(cell) == 0)
            {
                EXPECT_EQ(firing.pushedAt.count(cell), 1u) << cell.col << ", " << cell.row;
            }
        }
        EXPECT_EQ(rig.Field().bonusesUsed, std::vector<int>{c.kind});
        EXPECT_EQ(rig.Field().collected.size(), area.cells.size() - 1);
        ASSERT_TRUE(rig.Settle(0.02f));
        const auto faults = rig.RestFaults();
        EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

TEST_F(BonusTargetsTest, APathOfThreeShowsTheBombsPullUntilItShrinksOrIsExecuted)
{
    test::BoardRig& rig = Rig();
    BrannicBoard& board = rig.Board();
    rig.Paint({"", "", "", "RR1R"});
    const auto attracted = [&board]()
    {
        int count = 0;
        for (const auto& chip : board.GetChips())
            count += static_cast<int>(static_cast<const BrannicChip*>(chip.get())->GetAttractors().size());
        return count;
    };
    rig.Drag({{0, 3}, {1, 3}});
    EXPECT_EQ(attracted(), 0);
    board.GetPath().DragTo(2, 3);
    EXPECT_EQ(attracted(), 5); // a bomb of 4: its own cell and the four around it
    EXPECT_TRUE(board.GetChipAt({3, 3})->GetSway().IsActive());
    board.GetPath().DragTo(1, 3);
    EXPECT_EQ(attracted(), 0);
    EXPECT_TRUE(board.GetChipAt({2, 3})->GetTargets().IsEmpty());

    // Executed, the pull ends at once and the targets stay with the chip until it fires.
    board.GetPath().DragTo(2, 3);
    board.GetPath().DragTo(3, 3);
    const BonusTargetList shown = board.GetChipAt({2, 3})->GetTargets();
    board.ReleasePath();
    EXPECT_EQ(attracted(), 0);
    EXPECT_EQ(board.GetChipAt({2, 3})->GetTargets().areas.front().cells, shown.areas.front().cells);
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(rig.Field().bonusesUsed, std::vector<int>{1});
}

TEST_F(BonusTargetsTest, AnEmptyValueListMarksUnmarksAndFiresNothing)
{
    test::BoardRig& rig = Rig();
    BrannicBoard& board = rig.Board();
    rig.Paint({"", "", "", "RR4"});
    SetBonusLevel(4, 4); // the chained lightning's list at level 4 is empty
    BrannicChip& bonus = *board.GetChipAt({2, 3});
    bonus.ShowBonusArea({2, 3});
    EXPECT_TRUE(bonus.GetTargets().IsEmpty());
    EXPECT_TRUE(LogMentions(L"The upgrade values of bonus kind 4 are empty at the player's level"));
    for (const auto& chip : board.GetChips())
        EXPECT_TRUE(static_cast<const BrannicChip*>(chip.get())->GetAttractors().empty());
    bonus.HideBonusArea();

    // Collected in a path, it is used and goes, and takes nothing else with it.
    rig.Play({{0, 3}, {1, 3}, {2, 3}});
    ASSERT_TRUE(rig.Settle(0.02f));
    EXPECT_EQ(rig.Field().bonusesUsed, std::vector<int>{4});
    EXPECT_EQ(rig.Field().collected, (std::vector<int>{1, 1}));
    EXPECT_TRUE(rig.Field().movies.GetRecords().empty());
    EXPECT_TRUE(rig.RestFaults().empty());
}

TEST_F(BonusTargetsTest, ChainedLinksStartAtRandomFreeCells)
{
    struct FreeCase
    {
        const char* name;
        std::vector<CellCoord> free; ///< the only unlocked cells; all when empty
    };
    const FreeCase cases[] = {
        {"one free colour chip takes every later link", {{3, 3}, {6, 6}}},
        {"no free cell: any cell of the board", {{3, 3}}},
    };
    for (const FreeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::BoardRig& rig = Rig();
        BrannicBoard& board = rig.Board();
        BrannicChip& bonus = PutBonus(3, {3, 3});
        SetBonusLevel(3, 2); // "5;4;3"
        for (int col = 0; col < 8; ++col)
        {
            for (int row = 0; row < 8; ++row)
                board.GetCell({col, row}).locked =
                    std::find(c.free.begin(), c.free.end(), CellCoord{col, row}) == c.free.end();
        }
        bonus.ShowBonusArea({3, 3});
        const std::vector<BonusTarget>& areas = bonus.GetTargets().areas;
        ASSERT_EQ(areas.size(), 3u);
        EXPECT_EQ(areas[0].origin, (CellCoord{3, 3}));
        EXPECT_EQ(areas[0].cells.size(), 6u);
        for (std::size_t i = 1; i < areas.size(); ++i)
        {
            EXPECT_TRUE(board.IsInside(areas[i].origin));
            if (c.free.size() > 1)
            {
                EXPECT_EQ(areas[i].origin, (CellCoord{6, 6})); // the bonus itself is no free cell
            }
            ASSERT_FALSE(areas[i].cells.empty());
            EXPECT_EQ(areas[i].cells.front(), areas[i].origin);
        }
        bonus.HideBonusArea();
        for (int col = 0; col < 8; ++col)
        {
            for (int row = 0; row < 8; ++row)
                board.GetCell({col, row}).locked = false;
        }
    }
}

} // namespace
