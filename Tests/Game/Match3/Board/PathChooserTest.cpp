// The player's choice of path (test support of the headless player): a path the board takes,
// the longest, and the one of the colour, figure or bonus the player wishes for.
#include "Tests/Game/Support/PathChooser.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using match3::CellCoord;

using PathChooserTest = test::BoardFixture;

/// A red run of six cells at the top left, a blue 2 × 2 square at the right, the rest a
/// checker of green and yellow (no move of its own).
const std::vector<std::string> kRunAndSquare = {
    "RRRRGYGY", "YGYRYGYG", "GYGRGYBB", "YGYGYGBB", "GYGYGYGY", "YGYGYGYG", "GYGYGYGY", "YGYGYGYG",
};

TEST_F(PathChooserTest, ThePathIsALegalOneOfTheMostWorthForTheWishes)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        test::PathWishes wishes;
        int colour;        // of the path's chips (0: no path)
        std::size_t cells; // of the path
    };
    test::PathWishes blue;
    blue.colour[2] = 8;
    test::PathWishes square;
    square.figure[4] = 30;
    test::PathWishes line;
    line.figure[2] = 30;
    std::vector<std::string> bonusAtTheEnd = kRunAndSquare;
    bonusAtTheEnd[0][0] = '1';
    test::PathWishes bonus;
    bonus.bonus = 20;
    const Case cases[] = {
        {"the longest", kRunAndSquare, {}, 1, 6},
        {"a wished colour beats length", kRunAndSquare, blue, 2, 4},
        {"a wished figure beats length", kRunAndSquare, square, 2, 4},
        {"a figure the longest path holds", kRunAndSquare, line, 1, 6},
        {"a wished bonus at the end", bonusAtTheEnd, bonus, 1, 6},
        {"no move",
         {"GYGYGYGY", "YGYGYGYG", "GYGYGYGY", "YGYGYGYG", "GYGYGYGY", "YGYGYGYG", "GYGYGYGY", "YGYGYGYG"},
         {},
         0,
         0},
    };
    test::BoardRig& rig = MakeRig();
    BrannicBoard& board = rig.Board();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rig.Paint(c.rows);
        const test::PathChooser chooser(c.wishes);
        const std::vector<CellCoord> path = chooser.Choose(board);
        ASSERT_EQ(path.size(), c.cells);
        if (path.empty())
            continue;
        EXPECT_FALSE(board.GetChipAt(path.front())->IsBonus()) << "a path starts on a colour chip";
        for (std::size_t i = 0; i < path.size(); ++i)
        {
            const BrannicChip* chip = board.GetChipAt(path[i]);
            ASSERT_NE(chip, nullptr);
            EXPECT_TRUE(chip->IsBonus() || chip->GetColour() == c.colour) << "cell " << i;
            EXPECT_EQ(std::count(path.begin(), path.end(), path[i]), 1) << "cell " << i << " once";
            if (i > 0)
            {
                EXPECT_EQ(std::abs(path[i].col - path[i - 1].col) + std::abs(path[i].row - path[i - 1].row), 1)
                    << "cell " << i << " next to the one before";
            }
        }
        if (c.wishes.bonus > 0)
        {
            EXPECT_TRUE(board.GetChipAt(path.back())->IsBonus()) << "the path takes the bonus in";
        }
        EXPECT_GE(chooser.Worth(board, path), static_cast<int>(path.size()) * test::PathChooser::kCellWorth);
    }
}

TEST_F(PathChooserTest, TheWorthCountsCellsWishedColoursBonusesAndRecognisedFigures)
{
    test::BoardRig& rig = MakeRig();
    BrannicBoard& board = rig.Board();
    std::vector<std::string> rows = kRunAndSquare;
    rows[0][0] = '2';
    rig.Paint(rows);
    test::PathWishes wishes;
    wishes.colour[1] = 3;
    wishes.bonus = 7;
    wishes.figure[2] = 11; // the line
    const test::PathChooser chooser(wishes);
    // A line of four from the bonus: four cells, three red, a bonus, one line.
    EXPECT_EQ(chooser.Worth(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 40 + 9 + 7 + 11);
    // The run's last four turn: no line, and an L is not wished.
    EXPECT_EQ(chooser.Worth(board, {{2, 0}, {3, 0}, {3, 1}, {3, 2}}), 40 + 12);
    // Figures are taken from the start, four cells at a time.
    EXPECT_EQ(chooser.Worth(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}), 60 + 15 + 7 + 11);
}

TEST_F(PathChooserTest, AHugeGroupGivesTheBestPathFoundWithinTheBudget)
{
    test::BoardRig& rig = MakeRig();
    rig.Paint(std::vector<std::string>(8, "RRRRRRRR"));
    const std::vector<CellCoord> path = test::PathChooser({}, 5000).Choose(rig.Board());
    EXPECT_GE(path.size(), 8u);
    EXPECT_LE(path.size(), 64u);
}

} // namespace
