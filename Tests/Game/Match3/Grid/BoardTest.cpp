#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Grid/ChipGroup.h"
#include "Game/Match3/Grid/FallingChips.h"
#include "Tests/Game/Match3/Grid/TextBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using match3::CellCoord;
using test::TextBoard;

/// A board as text, the sizes of the groups of every cell after the build, and whether a move
/// exists.
struct GroupCase
{
    const char* what;
    std::vector<std::string> board;
    std::vector<std::string> sizes;
    bool move;
};

TEST(BoardTest, GroupsAndTheMoveTestFollowTheChipsWildcardsIncluded)
{
    // clang-format off
    const GroupCase cases[] = {
        {"a wildcard between red and blue belongs to both",
         {"RR*BB"},
         {"3 3 3+3 3 3"},
         true},
        {"two red areas joined through a wildcard form one group; the yellow below joins it too",
         {"R*R",
          "BYG"},
         {"3 3+2 3",
          "1 2 1"},
         true},
        {"a wildcard touching four colours is in four groups",
         {"BYB",
          "G*R",
          "RBG"},
         {"1 2 1",
          "2 2+2+2+2 2",
          "1 2 1"},
         false},
        {"wildcards pass a colour on to further wildcards",
         {"R**",
          "BBY"},
         {"3 3+4+3 3+4+3",
          "4 4 3"},
         true},
        {"two reds and a wildcard make a move",
         {"RR*"},
         {"3 3 3"},
         true},
        {"one-cell islands and pairs make no move",
         {"RBRB",
          "BRBR",
          "YYGG"},
         {"1 1 1 1",
          "1 1 1 1",
          "2 2 2 2"},
         false},
        {"a board of wildcards builds no group",
         {"**",
          "**"},
         {"- -",
          "- -"},
         false},
        {"an empty cell breaks a group",
         {"R.R",
          "BYB"},
         {"1 - 1",
          "1 1 1"},
         false},
        {"a full board without a move",
         {"RRBBRRBB",
          "BBRRBBRR",
          "GGYYGGYY",
          "YYGGYYGG",
          "RRBBRRBB",
          "BBRRBBRR",
          "GGYYGGYY",
          "YYGGYYGG"},
         {"2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2",
          "2 2 2 2 2 2 2 2"},
         false},
    };
    // clang-format on
    for (const GroupCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TextBoard board(c.board);
        EXPECT_EQ(board.GroupSizes(), c.sizes);
        EXPECT_EQ(board.HasMove(), c.move);
        // Rebuilding from the same chips gives the same groups.
        board.RebuildGroups();
        EXPECT_EQ(board.GroupSizes(), c.sizes);
    }
}

TEST(BoardTest, GroupMembersListTheirNeighbouringMembers)
{
    // clang-format off
    TextBoard board({"RR*",
                     "BR*"});
    // clang-format on
    ASSERT_EQ(board.GetGroups().size(), 2u);
    const match3::ChipGroup& red = *board.GetGroups().front();
    EXPECT_EQ(red.GetKind(), 3);
    ASSERT_EQ(red.GetSize(), 5u);
    // Members in column, then row order; each lists the members next to it once.
    const auto& wildcard = red.GetMembers().at({2, 0});
    ASSERT_EQ(wildcard.count, 2);
    EXPECT_EQ(wildcard.cells[0], (CellCoord{1, 0}));
    EXPECT_EQ(wildcard.cells[1], (CellCoord{2, 1}));
    const auto& centre = red.GetMembers().at({1, 0});
    EXPECT_EQ(centre.count, 3);
    EXPECT_FALSE(red.Contains({0, 1}));
    // The blue chip's group takes the wildcards it does not touch: none.
    EXPECT_EQ(board.GetGroups()[1]->GetSize(), 1u);
}

TEST(BoardTest, NeighboursMarginsCentresAndRectangles)
{
    // clang-format off
    TextBoard board({"RRR",
                     "RRR"});
    // clang-format on
    CellCoord out;
    EXPECT_FALSE(board.GetNeighbour({0, 0}, TextBoard::DIR_LEFT, out));
    EXPECT_EQ(out, (CellCoord{-1, 0}));
    EXPECT_TRUE(board.GetNeighbour({0, 0}, TextBoard::DIR_DOWN, out));
    EXPECT_EQ(out, (CellCoord{0, 1}));
    EXPECT_FALSE(board.GetNeighbour({2, 1}, TextBoard::DIR_RIGHT, out));
    EXPECT_EQ(out, (CellCoord{3, 1}));

    EXPECT_TRUE(board.IsInsideMargin({-1, -1}));
    EXPECT_TRUE(board.IsInsideMargin({3, 2}));
    EXPECT_FALSE(board.IsInsideMargin({-2, 0}));
    EXPECT_FALSE(board.IsInside({3, 0}));

    // Centres are rounded up; cells outside have centres too.
    EXPECT_EQ(board.GetCellCentre({2, 1}).x, 25.0f);
    EXPECT_EQ(board.GetCellCentre({0, -1}).y, -5.0f);
    const match3::CellRect rect = board.GetCellRect({1, 0});
    EXPECT_FLOAT_EQ(rect.left, 5.0f - 5.1f + 10.0f);
    EXPECT_FLOAT_EQ(rect.width, 10.2f);
    // Neighbouring rectangles overlap: a point on the border is in both.
    EXPECT_TRUE(board.GetCellRect({0, 0}).Contains(10.0f, 5.0f));
    EXPECT_TRUE(board.GetCellRect({1, 0}).Contains(10.0f, 5.0f));
}

TEST(BoardTest, AFallingGroupFindsItsChipsByPositionAndOrder)
{
    // clang-format off
    TextBoard board({"R",
                     "B",
                     "G"});
    // clang-format on
    match3::FallingChips group;
    group.chips = {board.ChipAt(0, 0), board.ChipAt(0, 1), board.ChipAt(0, 2)};
    const match3::CellRect rect = board.GetCellRect({0, 1});
    EXPECT_EQ(group.FindChipInRect(rect), board.ChipAt(0, 1));
    // A chip exactly at the right edge is outside.
    EXPECT_EQ(group.FindChipInRect({0.0f, rect.top, 5.0f, rect.height}), nullptr);
    EXPECT_EQ(group.GetChipAbove(board.ChipAt(0, 0)), nullptr);
    EXPECT_EQ(group.GetChipAbove(board.ChipAt(0, 2)), board.ChipAt(0, 1));
    group.RemoveChip(board.ChipAt(0, 1));
    EXPECT_EQ(group.GetChipAbove(board.ChipAt(0, 2)), board.ChipAt(0, 0));
    EXPECT_EQ(group.chips.size(), 2u);
}

} // namespace
