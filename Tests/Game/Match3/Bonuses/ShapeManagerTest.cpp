#include "Game/Match3/Bonuses/ShapeManager.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Bonuses/Shape.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Tests/Game/Match3/Bonuses/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using match3::CellCoord;
using Cells = std::vector<CellCoord>;

/// A board of blue, green and yellow stripes without a group of three; tests paint their paths
/// red onto it.
const std::vector<std::string> kStripes = {
    "BGYBGYBG", //
    "GYBGYBGY", //
    "YBGYBGYB", //
    "BGYBGYBG", //
    "GYBGYBGY", //
    "YBGYBGYB", //
    "BGYBGYBG", //
    "GYBGYBGY", //
};

/// The seven-cell path: cells 0-3 turn (an L), cells 1-4 run straight down (an I), cells 5-6
/// trail behind.
const Cells kSevenCells = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};

/// The figures of the board (pitch 64, cell (0, 0) at (48, 48)) and their flight to the panel of
/// the test layout.
class ShapeManagerTest : public test::FigureFixture
{
protected:
    /// Paints the stripes with cells red.
    void PaintRed(const Cells& cells)
    {
        std::vector<std::string> rows = kStripes;
        for (const CellCoord& cell : cells)
            rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = 'R';
        mRig->Paint(rows);
    }

    /// True while the board still holds chip (collected chips are deleted).
    bool IsOnBoard(const BrannicChip* chip) const
    {
        for (const auto& held : mRig->Board().GetChips())
        {
            if (held.get() == chip)
                return true;
        }
        return false;
    }

    /// The chip resting in cell.
    BrannicChip* ChipAt(const CellCoord& cell) { return mRig->Board().GetChipAt(cell); }

    /// The manager's entries as (cells, figure type or 0).
    static std::vector<std::pair<int, int>> Entries(const std::vector<ShapeManager::Entry>& entries)
    {
        std::vector<std::pair<int, int>> found;
        for (const ShapeManager::Entry& entry : entries)
            found.emplace_back(entry.cells, entry.shape != nullptr ? entry.shape->GetType() : 0);
        return found;
    }
};

/// A path and the figures recognised along it.
struct RecognitionCase
{
    const char* name;
    std::vector<int> types;                   ///< the level's figure types
    Cells path;                               ///< the dragged path
    std::vector<std::pair<int, int>> entries; ///< (cells, type or 0 for cells between figures)
};

TEST_F(ShapeManagerTest, FiguresAreRecognisedGreedilyFromThePathsStart)
{
    const RecognitionCase cases[] = {
        {"three cells", {1, 2, 3, 4}, {{0, 0}, {0, 1}, {0, 2}}, {}},
        {"a square", {4}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{4, 4}}},
        {"a square the level does not know", {1, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}},
        {"a level without figures", {}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}},
        {"the seven cells", {2}, kSevenCells, {{1, 0}, {4, 2}}},
        {"the seven cells, L known", {1, 2}, kSevenCells, {{4, 1}}},
        {"an L, then an S", {1, 3}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}}, {{4, 1}, {4, 3}}},
        {"a line of five", {2}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}, {{4, 2}}},
        {"a line going up, then left",
         {2},
         {{7, 7}, {7, 6}, {7, 5}, {7, 4}, {6, 4}, {5, 4}, {4, 4}, {3, 4}},
         {{4, 2}, {4, 2}}},
    };
    MakeFigureRig({});
    ShapeManager& shapes = mRig->Board().GetShapes();
    for (const RecognitionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        mRig->Field().availableFigures = c.types;
        shapes.RecogniseFigures(c.path.data(), static_cast<unsigned>(c.path.size()));
        EXPECT_EQ(Entries(shapes.GetRecognised()), c.entries);
        std::size_t made = 0;
        unsigned at = 0;
        for (const ShapeManager::Entry& entry : shapes.GetRecognised())
        {
            if (entry.shape != nullptr)
            {
                // Each square stands centred on its cell.
                ++made;
                const Shape& shape = *entry.shape;
                for (int square = 0; square < 4; ++square)
                {
                    const math::Vector3 centre =
                        shape.GetSquare(square)->GetPosition() + math::Vector3(32.0f, 32.0f, 0.0f);
                    EXPECT_EQ(centre, mRig->Board().GetCellCentre(c.path[at + static_cast<unsigned>(square)]));
                }
            }
            at += static_cast<unsigned>(entry.cells);
        }
        EXPECT_EQ(shapes.GetChildren().size(), made);
    }
}

TEST_F(ShapeManagerTest, TheFiguresOfAPathTakeTheThreeSquarePicturesInTurn)
{
    MakeFigureRig({2});
    Cells path;
    for (int row = 0; row < 8; ++row)
        path.push_back({0, row});
    for (int row = 7; row >= 0; --row)
        path.push_back({1, row});
    ShapeManager& shapes = mRig->Board().GetShapes();
    shapes.RecogniseFigures(path.data(), static_cast<unsigned>(path.size()));
    ASSERT_EQ(shapes.GetRecognised().size(), 4u);
    const int expected[] = {0, 1, 2, 0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(shapes.GetRecognised()[i].shape->GetImage(), shapes.GetSquareImage(expected[i]));
}

TEST_F(ShapeManagerTest, DraggingRecognisesAndCancellingOrAShortReleaseDropsTheFigures)
{
    BrannicBoard& board = MakeFigureRig({2}).Board();
    PaintRed({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    mRig->Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(Entries(board.GetShapes().GetRecognised()), (std::vector<std::pair<int, int>>{{4, 2}}));
    board.CancelPath();
    EXPECT_TRUE(board.GetShapes().GetChildren().empty());
    // Back to two cells: the figure goes with its fourth cell; the short release plays nothing.
    mRig->Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 1}});
    EXPECT_TRUE(board.GetShapes().GetRecognised().empty());
    board.ReleasePath();
    EXPECT_FALSE(board.IsExecuting());
    EXPECT_TRUE(board.GetShapes().GetChildren().empty());
    EXPECT_TRUE(mRig->Field().figuresCollected.empty());
}

TEST_F(ShapeManagerTest, AFigureFliesToItsSlotOnceItsFourthChipIsCollected)
{
    MakeFigureRig({2});
    ShapeManager& shapes = mRig->Board().GetShapes();
    shapes.RecogniseFigures(kSevenCells.data(), 7);
    const Shape* shape = shapes.GetRecognised()[1].shape.get();
    shapes.OnPathReleased(kSevenCells.data(), 7);
    EXPECT_EQ(Entries(shapes.GetQueue()), (std::vector<std::pair<int, int>>{{1, 0}, {4, 2}}));
    // The I figure stands on cells 1-4: it leaves with the fifth chip.
    for (int chip = 0; chip < 4; ++chip)
        shapes.OnChipCollected();
    EXPECT_TRUE(shapes.GetFlying().empty());
    EXPECT_TRUE(mRig->Field().figuresCollected.empty());
    shapes.OnChipCollected();
    ASSERT_EQ(shapes.GetFlying().size(), 1u);
    EXPECT_EQ(shapes.GetFlying().front().get(), shape);
    EXPECT_TRUE(shapes.GetQueue().empty());
    EXPECT_EQ(mRig->Field().figuresCollected, std::vector<int>{2});
    // It leaves from the centre of its squares (cells (1, 0)-(1, 3)) and ends at the panel's
    // square size (20 / 64).
    const math::Vector3 start(112.0f, 144.0f, 0.0f);
    EXPECT_EQ(shape->GetPosition(), start);
    const float flight = (test::FigureFixture::SlotCentre(2) - start).Length() / Shape::kFlightSpeed;
    mRig->Step(0.01f, static_cast<int>(flight / 0.01f) - 1);
    EXPECT_TRUE(shape->IsFlying());
    EXPECT_EQ(shape->GetAlpha(), 1.0f);
    mRig->Step(0.01f, 2 + static_cast<int>(Shape::kFadeTime / 0.01f) / 2);
    ASSERT_EQ(shapes.GetFlying().size(), 1u);
    EXPECT_EQ(shape->GetPosition(), test::FigureFixture::SlotCentre(2));
    EXPECT_NEAR(shape->GetScale().x, 20.0f / 64.0f, 1e-5f);
    EXPECT_LT(shape->GetAlpha(), 1.0f);
    EXPECT_EQ(mPanel->GetCount(2), 0);
    // At the end of its fade it lights the slot's first square and is gone.
    mRig->Step(0.01f, static_cast<int>(Shape::kFadeTime / 0.01f) / 2 + 1);
    EXPECT_TRUE(shapes.GetFlying().empty());
    EXPECT_TRUE(shapes.GetChildren().empty());
    EXPECT_EQ(mPanel->GetCount(2), 1);
    EXPECT_TRUE(mPanel->GetSquare(2, 0)->IsVisible());
}

TEST_F(ShapeManagerTest, TheFourthFigureOfATypeTurnsThePathsLastChipIntoItsBonus)
{
    BrannicBoard& board = MakeFigureRig({1, 2, 3, 4}).Board();
    Prime(2, 3);
    const Cells path = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    PaintRed(path);
    BrannicChip* last = ChipAt(path.back());
    mRig->Play(path);
    EXPECT_TRUE(last->IsBecomingBonus());
    EXPECT_EQ(mPanel->GetAwardCount(2), 0);
    EXPECT_EQ(mPanel->GetCount(2), 3);
    ASSERT_TRUE(mRig->Settle(0.02f));
    ASSERT_TRUE(Land(0.02f));
    EXPECT_TRUE(last->IsBonus());
    EXPECT_EQ(last->GetBonusKind(), 2);
    EXPECT_EQ(board.GetChipAt(path.back()), last);
    EXPECT_EQ(mRig->ColourCounts()[0], 1);
    EXPECT_EQ(mPanel->GetCount(2), 0);
    EXPECT_EQ(mRig->Field().figuresCollected, std::vector<int>{2});
    EXPECT_TRUE(mRig->RestFaults().empty());
}

/// A move's figures against the panel's count before it and the bonuses the path's chips become.
struct AwardCase
{
    const char* name;
    std::vector<std::pair<int, int>> primed; ///< (type, figures counted before the move)
    Cells path;
    std::vector<std::pair<int, int>> bonuses; ///< (path index, bonus kind), in order
    std::vector<std::pair<int, int>> after;   ///< (type, figures counted after the move)
};

TEST_F(ShapeManagerTest, EveryFourthFigureOfATypeEarnsOneBonusOnThePathsLastCells)
{
    const Cells twoLines = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}};
    const Cells lineAndSquare = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {1, 2}};
    const AwardCase cases[] = {
        {"two lines after two", {{2, 2}}, twoLines, {{7, 2}}, {{2, 0}}},
        {"two lines after one", {{2, 1}}, twoLines, {}, {{2, 3}}},
        {"two lines after three", {{2, 3}}, twoLines, {{7, 2}}, {{2, 1}}},
        {"a line and a square, each the fourth", {{2, 3}, {4, 3}}, lineAndSquare, {{6, 2}, {7, 1}}, {{2, 0}, {4, 0}}},
        {"a line and a square, the square the fourth", {{2, 1}, {4, 3}}, lineAndSquare, {{7, 1}}, {{2, 2}, {4, 0}}},
    };
    for (const AwardCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFigureRig({1, 2, 3, 4});
        for (const auto& [type, count] : c.primed)
            Prime(type, count);
        PaintRed(c.path);
        std::vector<BrannicChip*> chips;
        for (const CellCoord& cell : c.path)
            chips.push_back(ChipAt(cell));
        mRig->Play(c.path);
        ASSERT_TRUE(mRig->Settle(0.02f));
        ASSERT_TRUE(Land(0.02f));
        std::vector<std::pair<int, int>> bonuses;
        for (std::size_t i = 0; i < chips.size(); ++i)
        {
            if (IsOnBoard(chips[i]) && chips[i]->IsBonus())
                bonuses.emplace_back(static_cast<int>(i), chips[i]->GetBonusKind());
        }
        EXPECT_EQ(bonuses, c.bonuses);
        EXPECT_EQ(mRig->ColourCounts()[0], static_cast<int>(c.bonuses.size()));
        EXPECT_TRUE(mRig->RestFaults().empty());
        // Once every figure has arrived, the panel shows what the awards counted.
        for (const auto& [type, count] : c.after)
        {
            EXPECT_EQ(mPanel->GetAwardCount(type), count);
            EXPECT_EQ(mPanel->GetCount(type), count);
        }
    }
}

TEST_F(ShapeManagerTest, TwoOverlappingMovesAwardOneBonusForTheFourthFigure)
{
    BrannicBoard& board = MakeFigureRig({2}).Board();
    Prime(2, 3);
    const Cells first = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    const Cells second = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    Cells both = first;
    both.insert(both.end(), second.begin(), second.end());
    PaintRed(both);
    mRig->Play(first);
    ASSERT_TRUE(mRig->Settle(0.02f));
    // The first move's figure is still on its way when the second move is released.
    ASSERT_EQ(board.GetShapes().GetFlying().size(), 1u);
    ASSERT_EQ(mPanel->GetCount(2), 3);
    mRig->Play(second);
    ASSERT_TRUE(board.IsExecuting());
    for (const CellCoord& cell : second)
        EXPECT_FALSE(ChipAt(cell)->IsBecomingBonus());
    ASSERT_TRUE(mRig->Settle(0.02f));
    ASSERT_TRUE(Land(0.02f));
    EXPECT_EQ(mRig->ColourCounts()[0], 1);
    EXPECT_EQ(mPanel->GetCount(2), 1);
    EXPECT_EQ(mPanel->GetAwardCount(2), 1);
    EXPECT_EQ(mRig->Field().figuresCollected, (std::vector<int>{2, 2}));
}

TEST_F(ShapeManagerTest, CancellingDuringAnExecutionKeepsTheReleasedFigures)
{
    BrannicBoard& board = MakeFigureRig({2}).Board();
    const Cells path = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    PaintRed(path);
    mRig->Play(path);
    board.CancelPath();
    ASSERT_TRUE(mRig->Settle(0.02f));
    ASSERT_TRUE(Land(0.02f));
    EXPECT_EQ(mRig->Field().figuresCollected, std::vector<int>{2});
    EXPECT_EQ(mPanel->GetCount(2), 1);
}

TEST_F(ShapeManagerTest, WithoutAPanelAFigureIsReportedAndDropped)
{
    BrannicBoard& board = MakeFigureRig({2}).Board();
    mRig->Field().shapePanel = nullptr;
    const Cells path = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    PaintRed(path);
    mRig->Play(path);
    ASSERT_TRUE(mRig->Settle(0.02f));
    EXPECT_EQ(mRig->Field().figuresCollected, std::vector<int>{2});
    EXPECT_TRUE(board.GetShapes().GetChildren().empty());
    EXPECT_EQ(mRig->ColourCounts()[0], 0);
}

} // namespace
