#include "Core/Math/Color.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Tests/Game/Support/BoardFixture.h"
#include "Tests/Game/Support/BoardMouse.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using match3::CellCoord;
using Cells = std::vector<CellCoord>;

/// A move of the script: the cells dragged through ("col,row" each) and the board after it
/// (rows from the top joined by "/"; "R", "B", "G", "Y" colour chips, "1".."4" bonus chips).
struct ScriptedMove
{
    const char* path;
    const char* board;
};

/// The board the game starts with (the shared random counter at 0).
const char* const kStart = "RRBRGBRG/GBBYRYBR/YYYYRGYB/GGRRYRYR/RYRBGYGG/BRYBRRGR/YYYGBGBR/RBRGRRRY";

/// Twenty moves, each a path the board had at that point.
// clang-format off
const ScriptedMove kScript[] = {
    {"3,1 3,2 2,2 1,2 0,2",
     "GYBBGBRG/RRBYRYBR/GBBRRGYB/GGRRYRYR/RYRBGYGG/BRYBRRGR/YYYGBGBR/RBRGRRRY"},
    {"1,3 0,3 0,2",
     "GBBBGBRG/BYBYRYBR/GRBRRGYB/RBRRYRYR/RYRBGYGG/BRYBRRGR/YYYGBGBR/RBRGRRRY"},
    {"3,0 2,0 2,1 2,2",
     "GBGYGBRG/BYRYRYBR/GRRRRGYB/RBRRYRYR/RYRBGYGG/BRYBRRGR/YYYGBGBR/RBRGRRRY"},
    {"1,6 2,6 2,5",
     "GGYYGBRG/BBYYRYBR/GYGRRGYB/RRRRYRYR/RBRBGYGG/BYRBRRGR/YRRGBGBR/RBRGRRRY"},
    {"1,6 2,6 2,5 2,4",
     "GBYYGBRG/BGGYRYBR/GBYRRGYB/RYYRYRYR/RRYBGYGG/BBGBRRGR/YYRGBGBR/RBRGRRRY"},
    {"1,4 0,4 0,3",
     "BYYYGBRG/BBGYRYBR/GGYRRGYB/BBYRYRYR/GYYBGYGG/BBGBRRGR/YYRGBGBR/RBRGRRRY"},
    {"3,1 3,0 2,0",
     "BYRBGBRG/BBGBRYBR/GGYRRGYB/BBYRYRYR/GYYBGYGG/BBGBRRGR/YYRGBGBR/RBRGRRRY"},
    {"4,7 5,7 6,7",
     "BYRBYRRG/BBGBGBRR/GGYRRYBB/BBYRRGYR/GYYBYRYG/BBGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"7,1 6,1 6,0 5,0",
     "BYRBYBGR/BBGBGBBG/GGYRRYBB/BBYRRGYR/GYYBYRYG/BBGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"2,2 2,3 2,4 1,4",
     "BYGBYBGR/BBGBGBBG/GGYRRYBB/BBRRRGYR/G4GBYRYG/BBGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"0,3 1,3 1,4 1,5 0,5",
     "RRBBYYBR/GYGBGBRG/RYGRRBGB/BYYRRGBR/BBRBYRYG/GGGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"3,1 3,0 2,0",
     "RRGRYYBR/GYGGGBRG/RYGRRBGB/BYYRRGBR/BBRBYRYG/GGGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"4,2 3,2 3,3 4,3",
     "RRGRRYBR/GYGYGBRG/RYGRYBGB/BYYGGGBR/BBRBYRYG/GGGBGYGR/YYRGRRGR/RBRGBGBY"},
    {"0,5 1,5 2,5",
     "RGYRRYBR/RRGYGBRG/GYGRYBGB/RYGGGGBR/BYYBYRYG/BBRBGYGR/YYRGRRGR/RBRGBGBY"},
    {"2,1 2,2 2,3",
     "RGGRRYBR/RRBYGBRG/GYRRYBGB/RYYGGGBR/BYYBYRYG/BBRBGYGR/YYRGRRGR/RBRGBGBY"},
    {"1,1 0,1 0,0",
     "YGGRRYBR/BGBYGBRG/GYRRYBGB/RYYGGGBR/BYYBYRYG/BBRBGYGR/YYRGRRGR/RBRGBGBY"},
    {"2,5 2,6 2,7",
     "YGGRRYBR/BGYYGBRG/GYYRYBGB/RYGGGGBR/BYBBYRYG/BBRBGYGR/YYYGRRGR/RBYGBGBY"},
    {"0,4 0,5 1,5",
     "RYGRRYBR/RGYYGBRG/YGYRYBGB/BYGGGGBR/GYBBYRYG/RYRBGYGR/YYYGRRGR/RBYGBGBY"},
    {"2,4 3,4 3,5",
     "RYBYRYBR/RGGYGBRG/YGYRYBGB/BYYYGGBR/GYGRYRYG/RYRGGYGR/YYYGRRGR/RBYGBGBY"},
    {"2,1 1,1 1,2",
     "RGRYRYBR/RBBYGBRG/YYYRYBGB/BYYYGGBR/GYGRYRYG/RYRGGYGR/YYYGRRGR/RBYGBGBY"},
};
// clang-format on

/// The cells of text ("col,row col,row ...").
Cells ReadCells(const std::string& text)
{
    Cells cells;
    std::istringstream words(text);
    CellCoord cell;
    char comma = 0;
    while (words >> cell.col >> comma >> cell.row)
        cells.push_back(cell);
    return cells;
}

/// The game's board built from the generated data set (interface layout, lightning scenes,
/// levels and upgrades), every figure type recognised and the figure panel awarding bonuses,
/// driven through the frame manager's mouse entry points.
class BrannicBoardGameTest : public test::BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
#ifndef OB_DATA_ROOT
        GTEST_SKIP() << "this build generates no data set";
#else
        mRoot = OB_DATA_ROOT;
        if (!std::filesystem::exists(mRoot / "data/gui/interface/layers.xml"))
            GTEST_SKIP() << "the generated data set holds no interface layout";
        std::filesystem::create_directories(mFolder.Path() / "data");
        std::filesystem::copy_file(mRoot / "data/levels.xml", mFolder.Path() / "data/levels.xml");
        tinyxml2::XMLDocument game;
        ASSERT_EQ(game.LoadFile((mRoot / "data/game.xml").c_str()), tinyxml2::XML_SUCCESS);
        ASSERT_EQ(mConfig.Load(game), OB_OK);
        GameConfig::SetCurrent(&mConfig);
        GameProfile::SetCurrent(&mProfile);
#endif
    }

    /// Makes the board with its pictures made by render (a recording one when null) and shows
    /// it in the frame.
    void MakeBoard(render::Render* render = nullptr)
    {
        test::BoardRig::Options options;
        options.dataRoot = mRoot;
        options.figures = {1, 2, 3, 4};
        options.panel = true;
        options.render = render;
        MakeRig(options);
        mMouse.Show(mRig->Board());
    }

    void TearDown() override
    {
        mMouse.Hide();
        mRig.reset();
        mScreen.reset();
        BoardFixture::TearDown();
        GameConfig::SetCurrent(nullptr);
        GameProfile::SetCurrent(nullptr);
    }

    /// Sends "event" at the centre of cell.
    void Mouse(const std::string& event, const CellCoord& cell)
    {
        mMouse.Send(event, cell);
    }
    /// The path's cells.
    Cells Path() const
    {
        return mMouse.Path();
    }

    /// The board as one line, rows joined by "/".
    std::string BoardText()
    {
        std::string text;
        for (const std::string& row : mRig->Picture())
            text += (text.empty() ? "" : "/") + row;
        return text;
    }

    std::filesystem::path mRoot;
    GameConfig mConfig;
    GameProfile mProfile;
    test::BoardMouse mMouse;
    std::unique_ptr<test::WindowRender> mScreen; ///< for the tests that read pixels back
};

TEST_F(BrannicBoardGameTest, TwentyMovesDraggedWithTheMouseLeaveTheExpectedBoardAfterEachMove)
{
    MakeBoard();
    ASSERT_EQ(BoardText(), kStart);
    int move = 0;
    for (const ScriptedMove& scripted : kScript)
    {
        SCOPED_TRACE("move " + std::to_string(++move) + ": " + scripted.path);
        const Cells cells = ReadCells(scripted.path);
        mMouse.Drag(cells);
        ASSERT_EQ(Path(), cells);
        Mouse("up", cells.back());
        EXPECT_TRUE(Path().empty());
        EXPECT_EQ(mRig->Field().movesMade, move);
        ASSERT_TRUE(mRig->Settle(1.0f / 60.0f));
        EXPECT_EQ(BoardText(), scripted.board);
        EXPECT_TRUE(mRig->RestFaults().empty());
    }
    // Move 10 completed a set of four L figures: a chained lightning on its path's last cell,
    // which move 11 fired.
    EXPECT_EQ(mRig->Field().bonusesUsed, std::vector<int>({4}));
    EXPECT_EQ(mRig->Field().checks, 20);
}

/// A board around a bomb in (3, 3), red chips left and right of it.
const std::vector<std::string> kBombBoard = {
    "BGYRGYBG", //
    "GYBGYBGY", //
    "YBGYBGYB", //
    "BGR1RGBG", //
    "GYBRYBGY", //
    "YBGYBGYB", //
    "BGYBGYBG", //
    "GYBGYBGY", //
};

TEST_F(BrannicBoardGameTest, ADraggedPathThroughABombShowsItsPreviewOnScreen)
{
    constexpr unsigned kWidth = 1024;
    constexpr unsigned kHeight = 768;
    mScreen = std::make_unique<test::WindowRender>();
    ASSERT_EQ(mScreen->Start(kWidth, kHeight), OB_OK);
    MakeBoard(mScreen->GetRender());
    mRig->Paint(kBombBoard);
    BrannicBoard& board = mRig->Board();
    Mouse("down", {2, 3});
    Mouse("drag", {3, 3});
    Mouse("drag", {4, 3});
    ASSERT_EQ(Path(), Cells({{2, 3}, {3, 3}, {4, 3}}));
    // A bomb of the first upgrade level takes its cell and the four next to it; those chips
    // sway towards it.
    const Cells area = {{3, 3}, {3, 2}, {2, 3}, {4, 3}, {3, 4}};
    for (const CellCoord& cell : area)
        EXPECT_EQ(board.GetChipAt(cell)->GetAttractors().size(), 1u) << cell.col << ", " << cell.row;
    EXPECT_TRUE(board.GetChipAt({3, 1})->GetAttractors().empty());
    mRig->Step(1.0f / 60.0f, 20);

    OBResultEnum drawn = OB_FAIL;
    ASSERT_EQ(mScreen->Frame(
                  [&](render::Graphics& graphics)
                  {
                      graphics.Clear(render::CLEAR_TARGET, math::Color(0.1f, 0.1f, 0.15f, 1.0f), 1.0f, 0);
                      drawn = board.GetBoardLayer().Draw(&graphics);
                  }),
              OB_OK);
    EXPECT_EQ(drawn, OB_OK);
    const test::SurfacePixels frame = mScreen->ReadBackBuffer();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_TRUE(
        test::WritePng(test::OutputFolder() + "/board_bonus_preview.png", frame.width, frame.height, frame.values));
    const std::uint32_t background = frame.At(10, 10);
    // Every chip is drawn at its cell; nothing is drawn beyond the board's margin.
    for (int col = 0; col < 8; ++col)
    {
        for (int row = 0; row < 8; ++row)
        {
            const math::Vector3 centre = board.GetCellCentre({col, row});
            EXPECT_NE(frame.At(static_cast<unsigned>(centre.x), static_cast<unsigned>(centre.y)), background)
                << col << ", " << row;
        }
    }
    EXPECT_EQ(frame.At(1000, 700), background);
    EXPECT_EQ(Path().size(), 3u);
}

} // namespace
