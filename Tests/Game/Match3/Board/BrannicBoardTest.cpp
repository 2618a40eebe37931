#include "Game/Match3/Board/BrannicBoard.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Core/Resource/Resource.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/PathArrows.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace
{

using match3::CellCoord;

using BrannicBoardTest = test::BoardFixture;

TEST_F(BrannicBoardTest, TheLayoutGivesArtAndGeometryAndTheDropInSettlesEveryChip)
{
    test::BoardRig& rig = MakeRig();
    BrannicBoard& board = rig.Board();
    EXPECT_EQ(board.GetCols(), 8u);
    EXPECT_EQ(board.GetOrigin(), math::Vector3(48.0f, 48.0f, 0.0f));
    EXPECT_EQ(board.GetPitch(), math::Vector3(64.0f, 64.0f, 0.0f));
    for (int kind = 1; kind <= 4; ++kind)
    {
        ASSERT_NE(board.GetChipImage(kind), nullptr);
        EXPECT_EQ(board.GetChipImage(kind)->GetWidth(), 56u);
        EXPECT_EQ(board.GetChipOffset(kind), math::Vector3(-28.0f, -28.0f, 0.0f));
        EXPECT_NE(board.GetBonusImage(kind), nullptr);
    }
    EXPECT_EQ(board.GetChipImage(0), nullptr);
    EXPECT_EQ(board.GetChipImage(5), nullptr);
    // The hit layer over the cells and a one-cell margin, the figures, the chip layer, then the
    // arrows, in the board layer; one chip per cell, all popped in.
    const layer::Layer::Children tree = {&board.GetHitLayer(), &board.GetShapes(), &board.GetChipLayer(),
                                         board.GetArrows()};
    EXPECT_EQ(board.GetBoardLayer().GetChildren(), tree);
    EXPECT_EQ(board.GetHitLayer().GetPosition(), math::Vector3(-48.0f, -48.0f, 0.0f));
    EXPECT_EQ(board.GetHitLayer().GetRectWidth(), 640.0f);
    EXPECT_EQ(board.GetHitLayer().GetRectHeight(), 640.0f);
    for (int cells = 2; cells <= 7; ++cells)
    {
        ASSERT_TRUE(board.GetLightningScene(cells));
        EXPECT_TRUE(board.GetLightningScene(cells)->IsLoaded());
    }
    EXPECT_EQ(board.GetArrows()->GetCapacity(), 64u);
    EXPECT_EQ(board.GetChipLayer().GetChildren().size(), 64u);
    EXPECT_TRUE(rig.RestFaults().empty());
    EXPECT_EQ(rig.Field().startTexts, 1);
    EXPECT_FALSE(board.IsDroppingIn());
    const BrannicChip* chip = board.GetChipAt({7, 7});
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->GetLayer().GetAlpha(), 1.0f);
    EXPECT_EQ(chip->GetLayer().GetScale().x, 1.0f);
    EXPECT_EQ(chip->GetImageLayer()->GetImage(), board.GetChipImage(chip->GetColour()));
}

TEST_F(BrannicBoardTest, TheDropInPopsTheChipsDiagonalByDiagonalAlsoWhilePaused)
{
    test::BoardRig& rig = MakeRig();
    BrannicBoard& board = rig.Board();
    board.SetPaused(true);
    board.DropInChips();
    EXPECT_TRUE(board.IsDroppingIn());
    // Chip (0, 0) starts at once; chip (7, 7) waits 14 × 0.07 = 0.98 s, invisible until then.
    rig.Step(0.01f, 97);
    EXPECT_GT(board.GetChipAt({0, 0})->GetLayer().GetAlpha(), 0.0f);
    EXPECT_EQ(board.GetChipAt({7, 7})->GetLayer().GetAlpha(), 0.0f);
    rig.Step(0.01f, 2);
    EXPECT_GT(board.GetChipAt({7, 7})->GetLayer().GetAlpha(), 0.0f);
    rig.Step(0.01f, 25);
    EXPECT_FALSE(board.IsDroppingIn());
    EXPECT_EQ(rig.Field().startTexts, 2);
}

/// A layout without one element; what the log must say.
struct MissingCase
{
    const char* element;
    const wchar_t* logged;
};

TEST_F(BrannicBoardTest, ALayoutWithoutAnElementTheBoardNeedsFailsItsSetUp)
{
    const MissingCase cases[] = {
        {"field/chips/green_c", L"'field/chips/green_c'"},
        {"field/chain_light_c", L"'field/chain_light_c'"},
        {"field/chips/r_b", L"'field/chips/r_b'"},
        {"field/arrow/arrow", L"'field/arrow/arrow'"},
        {"field/bomb", L"'field/bomb'"},
        {"field/figure_chees_2", L"'field/figure_chees_2'"},
    };
    test::RecordingRender render;
    gui::GuiDefaults::SetRender(&render);
    for (const MissingCase& c : cases)
    {
        SCOPED_TRACE(c.element);
        test::WriteInterfaceLayout(mFolder, test::BoardGeometry());
        std::istringstream lines(mFolder.ReadFile("data/gui/interface/layers.xml"));
        std::string kept;
        for (std::string line; std::getline(lines, line);)
        {
            if (line.find(std::string("\"") + c.element + "\"") == std::string::npos)
                kept += line + "\n";
        }
        mFolder.WriteFile("data/gui/interface/layers.xml", kept);
        RestartEngine();
        gui::GuiDefaults::SetRender(&render);
        const auto layout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
        test::TestField field;
        BrannicBoard board;
        EXPECT_EQ(board.Init(&field, 8, 8, {1, 2}, layout.get()), OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged));
    }
    gui::GuiDefaults::SetRender(nullptr);
}

TEST_F(BrannicBoardTest, AMissingLightningSceneFailsTheSetUp)
{
    test::BoardRig::Options options;
    test::WriteLightningScenes(mFolder);
    std::filesystem::remove(mFolder.Path() / "data/scene/5_la.scn");
    options.scenes = false;
    test::BoardRig rig(mFolder, options);
    EXPECT_EQ(rig.Ready(), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"'data/scene/5_la.scn' cannot be loaded"));
}

/// Cells along a row of the hit layer (its own space) and the cells they fall in.
struct CellCase
{
    float x;
    int col;
};

TEST_F(BrannicBoardTest, PointsOfTheHitLayerFallInTheCellsOfTheBoardAndItsMargin)
{
    BrannicBoard& board = MakeRig().Board();
    const CellCase cases[] = {{0.0f, -1},  {63.9f, -1}, {64.0f, 0},  {127.9f, 0},  {128.0f, 1},
                              {575.9f, 7}, {576.0f, 8}, {639.9f, 8}, {-10.0f, -1}, {-64.0f, -2}};
    for (const CellCase& c : cases)
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(board.CellAt({c.x, 100.0f, 0.0f}), CellCoord({c.col, 0}));
        EXPECT_EQ(board.CellAt({100.0f, c.x, 0.0f}), CellCoord({0, c.col}));
    }
    // Before its set-up a board has no grid: no point falls in it or its margin.
    BrannicBoard empty;
    EXPECT_FALSE(empty.IsInsideMargin(empty.CellAt({10.0f, 10.0f, 0.0f})));
    EXPECT_EQ(empty.Update(0.5f), OB_OK);
}

TEST_F(BrannicBoardTest, ALevelWithoutColoursMakesNoChipAndSaysSo)
{
    test::BoardRig::Options options;
    options.colours = {};
    test::BoardRig rig(mFolder, options);
    EXPECT_EQ(rig.Ready(), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"no chip colour"));
    BrannicChip* chip = nullptr;
    EXPECT_EQ(rig.Board().CreateChip(chip), OB_FAIL);
    EXPECT_EQ(chip, nullptr);
    EXPECT_TRUE(rig.Board().GetChips().empty());
}

TEST_F(BrannicBoardTest, NewChipsDrawTheirColoursFromTheLevelsList)
{
    test::BoardRig::Options options;
    options.colours = {2, 4};
    test::BoardRig& rig = MakeRig(options);
    const std::vector<int> counts = rig.ColourCounts();
    EXPECT_EQ(counts[1] + counts[3], 0);
    EXPECT_EQ(counts[2] + counts[4], 64);
    EXPECT_GT(counts[2], 0);
    EXPECT_GT(counts[4], 0);
}

} // namespace
