#include "Game/Match3/Grid/ChipPath.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/PathArrows.h"
#include "Tests/Game/Match3/Grid/TextBoard.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using match3::CellCoord;
using Cells = std::vector<CellCoord>;

/// The cells of path.
Cells PathCells(match3::ChipPath& path)
{
    return Cells(path.GetCells(), path.GetCells() + path.GetLength());
}

/// A drag: the cell pressed, the cells the pointer then moves to, and the path it leaves.
struct DragCase
{
    const char* what;
    Cells drags;
    Cells path;
};

/// Drags on the board of the game, whose arrows follow the path:
///   RRRBG
///   RBRBG
///   RBRBY
///   RRRYY
class ChipPathTest : public test::BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        test::BoardRig::Options options;
        options.geometry.cols = 5;
        options.geometry.rows = 4;
        MakeRig(options).Paint({"RRRBG", //
                                "RBRBG", //
                                "RBRBY", //
                                "RRRYY"});
    }
};

TEST_F(ChipPathTest, DragsExtendCutBackRerouteAndIgnoreWhatDoesNotFit)
{
    const DragCase cases[] = {
        {"extend", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"back up one step", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"back onto the first cell", {{0, 0}, {1, 0}, {2, 0}, {0, 0}}, {{0, 0}}},
        {"a cell of another group", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}}},
        {"the last cell again", {{0, 0}, {1, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"a diagonal reroutes through a neighbour", {{1, 0}, {0, 1}}, {{1, 0}, {0, 0}, {0, 1}}},
        {"out of the board and back", {{0, 0}, {-1, 0}, {0, -1}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"across another colour: the shortest route round it",
         {{0, 1}, {2, 1}},
         {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        {"a jump gives up no cell when a route leaves from the end",
         {{0, 1}, {0, 2}, {0, 3}, {2, 1}},
         {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}}},
    };
    BrannicBoard& board = mRig->Board();
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        mRig->Drag(c.drags);
        match3::ChipPath& path = board.GetPath();
        EXPECT_EQ(PathCells(path), c.path);
        // An arrow point on every path cell; the path's chips and no other are selected.
        const PathArrows& arrows = *board.GetArrows();
        ASSERT_EQ(arrows.GetPointCount(), static_cast<int>(c.path.size()));
        for (std::size_t i = 0; i < c.path.size(); ++i)
            EXPECT_EQ(arrows.GetPoint(static_cast<int>(i)), board.GetCellCentre(c.path[i]));
        int selected = 0;
        for (const auto& chip : board.GetChips())
            selected += static_cast<const BrannicChip*>(chip.get())->IsSelected() ? 1 : 0;
        EXPECT_EQ(selected, static_cast<int>(c.path.size()));
        board.CancelPath();
        EXPECT_EQ(arrows.GetPointCount(), 0);
    }
}

TEST_F(ChipPathTest, ANewStartDropsThePathBeforeIt)
{
    BrannicBoard& board = mRig->Board();
    mRig->Drag({{0, 0}, {1, 0}, {2, 0}});
    board.GetPath().Start(0, 3);
    EXPECT_EQ(PathCells(board.GetPath()), (Cells{{0, 3}}));
    EXPECT_FALSE(board.GetChipAt({1, 0})->IsSelected());
    EXPECT_TRUE(board.GetChipAt({0, 3})->IsSelected());
    EXPECT_EQ(board.GetArrows()->GetPointCount(), 1);
    EXPECT_EQ(board.GetArrows()->GetPoint(0), board.GetCellCentre({0, 3}));
}

TEST(ChipPathHooksTest, PreviewsShowFromThreeCellsAndHideBelowThem)
{
    test::TextBoard board({"RRRRR"});
    match3::ChipPath& path = board.GetPath();
    path.Start(0, 0);
    path.DragTo(1, 0);
    EXPECT_EQ(board.journal, (std::vector<std::string>{"select R(0,0)", "add (0, 0)", "select R(1,0)", "add (1, 0)"}));
    board.journal.clear();
    path.DragTo(2, 0);
    path.DragTo(3, 0);
    EXPECT_EQ(board.journal, (std::vector<std::string>{"select R(2,0)", "add (2, 0)", "show R(0,0)", "show R(1,0)",
                                                       "show R(2,0)", "select R(3,0)", "add (3, 0)", "show R(3,0)"}));
    board.journal.clear();
    path.DragTo(1, 0);
    EXPECT_EQ(board.journal, (std::vector<std::string>{"clear R(3,0)", "remove", "hide R(3,0)", "clear R(2,0)",
                                                       "remove", "hide R(0,0)", "hide R(1,0)", "hide R(2,0)"}));
    board.journal.clear();
    path.Clear(true);
    EXPECT_EQ(board.journal, (std::vector<std::string>{"clear R(1,0)", "hide R(1,0)", "remove", "clear R(0,0)",
                                                       "hide R(0,0)", "remove"}));
    EXPECT_EQ(path.GetLength(), 0u);
}

TEST(ChipPathHooksTest, APathFromAWildcardTakesTheColourOfItsFirstColourChipUntilThatLeaves)
{
    test::TextBoard board({"RR*BB"});
    match3::ChipPath& path = board.GetPath();
    path.Start(2, 0);
    EXPECT_EQ(path.GetLayerCount(), 2);
    EXPECT_FALSE(path.IsColourDecided());
    path.DragTo(3, 0);
    EXPECT_TRUE(path.IsColourDecided());
    path.DragTo(1, 0); // red is no longer the path's colour
    EXPECT_EQ(PathCells(path), (Cells{{2, 0}, {3, 0}}));
    path.DragTo(2, 0); // the blue chip leaves: undecided again
    EXPECT_FALSE(path.IsColourDecided());
    path.DragTo(1, 0);
    path.DragTo(0, 0);
    EXPECT_EQ(PathCells(path), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(path.IsColourDecided());
}

TEST(ChipPathHooksTest, AJumpGivesUpTheFewestCellsThatLeaveARoute)
{
    // clang-format off
    test::TextBoard board({"RRR",
                           "BRB",
                           "BRB"});
    // clang-format on
    match3::ChipPath& path = board.GetPath();
    path.Start(0, 0);
    path.DragTo(1, 0);
    path.DragTo(1, 1);
    path.DragTo(1, 2);
    path.DragTo(2, 0);
    EXPECT_EQ(PathCells(path), (Cells{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(ChipPathHooksTest, AfterTheColourIsDecidedAWildcardJoinsAndAWildcardWithoutGroupsStaysAlone)
{
    // clang-format off
    test::TextBoard board({"R*R",
                           "B**"});
    // clang-format on
    match3::ChipPath& path = board.GetPath();
    path.Start(0, 0);
    path.DragTo(1, 0);
    path.DragTo(2, 0);
    path.DragTo(2, 1);
    EXPECT_EQ(PathCells(path), (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));

    // clang-format off
    test::TextBoard wild({"**",
                          "**"});
    // clang-format on
    match3::ChipPath& alone = wild.GetPath();
    alone.Start(0, 0);
    alone.DragTo(1, 0);
    EXPECT_EQ(PathCells(alone), (Cells{{0, 0}}));
}

} // namespace
