#include "Core/Layer/ImageLayer.h"
#include "Core/Math/Color.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Path/BrannicFallingChips.h"
#include "Game/Match3/Path/PathExecutor.h"
#include "Tests/Game/Support/BoardRig.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr unsigned kSide = 288;
constexpr std::uint32_t kBackground = 0xFF3F3F3F;

const std::vector<std::string> kBoard = {
    "BGYRRGGG", //
    "GYBRYBYG", //
    "YBGRGYBG", //
    "BGYBRBGY", //
    "RYBGYRYB", //
    "RBGYBGBY", //
    "RGYBGYBG", //
    "RYGGYBGY", //
};

/// The game's board drawn through the whole path (the Direct3D stand-in in an offscreen window)
/// in the middle of a move: chips falling after a collection while another path is dragged with
/// its arrows. Cells 32 pixels apart, chips 28 × 28; the frame is left as board_frame.png in the
/// tests' build folder for a person to look at.
class BoardReadBackTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        ASSERT_EQ(mScreen.Start(kSide, kSide), OB_OK);
        test::BoardRig::Options options;
        options.geometry = {32, 32, 32, 8, 8, 28};
        options.render = mScreen.GetRender();
        mRig = std::make_unique<test::BoardRig>(mFolder, options);
        ASSERT_EQ(mRig->Ready(), OB_OK);
        mRig->Paint(kBoard);
    }

    void TearDown() override
    {
        mRig.reset();
        DiskFixture::TearDown();
    }

    /// Draws the board layer over the background and reads the frame back.
    void DrawFrame()
    {
        OBResultEnum drawn = OB_FAIL;
        ASSERT_EQ(mScreen.Frame(
                      [&](render::Graphics& graphics)
                      {
                          graphics.Clear(render::CLEAR_TARGET, math::Color(0.25f, 0.25f, 0.25f, 1.0f), 1.0f, 0);
                          drawn = mRig->Board().GetBoardLayer().Draw(&graphics);
                      }),
                  OB_OK);
        EXPECT_EQ(drawn, OB_OK);
        mFrame = mScreen.ReadBackBuffer();
    }

    /// Expects the pixel at (x, y) to be colour.
    void ExpectPixel(float x, float y, std::uint32_t colour, const char* what) const
    {
        const auto px = static_cast<unsigned>(std::lround(x));
        const auto py = static_cast<unsigned>(std::lround(y));
        const std::uint32_t pixel = mFrame.At(px, py);
        EXPECT_TRUE(test::ColorNear(pixel, colour, 3))
            << what << " at " << px << ", " << py << ": " << test::Hex(pixel) << ", not " << test::Hex(colour);
    }

    test::WindowRender mScreen;
    std::unique_ptr<test::BoardRig> mRig;
    test::SurfacePixels mFrame;
};

TEST_F(BoardReadBackTest, ABoardMidMoveShowsItsChipsFallingAndADraggedPathWithArrows)
{
    BrannicBoard& board = mRig->Board();
    mRig->Play({{0, 4}, {0, 5}, {0, 6}, {0, 7}});
    mRig->Step(0.02f, 27);                        // the four collected and shrinking out, the chips above them falling
    mRig->Drag({{4, 0}, {3, 0}, {3, 1}, {3, 2}}); // over to the red column and down it
    mRig->Step(0.02f, 5);
    DrawFrame();
    ASSERT_EQ(mFrame.width, kSide);
    EXPECT_TRUE(test::WritePng(test::OutputFolder() + "/board_frame.png", mFrame.width, mFrame.height, mFrame.values));

    ExpectPixel(4, 4, kBackground, "the background");
    // Chips at rest away from the move.
    for (const match3::CellCoord cell : {match3::CellCoord{7, 7}, match3::CellCoord{6, 3}, match3::CellCoord{5, 0}})
    {
        const BrannicChip& chip = *board.GetChipAt(cell);
        ExpectPixel(chip.GetPosition().x, chip.GetPosition().y, test::ChipFill(chip.GetColour()), "a resting chip");
        ExpectPixel(chip.GetPosition().x - 13, chip.GetPosition().y, 0xFF202020, "a resting chip's rim");
    }
    // The path's chips jitter by a pixel at most; an arrow lies between each two of them.
    ASSERT_EQ(board.GetPath().GetLength(), 4u);
    const match3::CellCoord* path = board.GetPath().GetCells();
    for (unsigned i = 0; i < 4; ++i)
        ExpectPixel(board.GetCellCentre(path[i]).x, board.GetCellCentre(path[i]).y, test::ChipFill(1), "a path chip");
    for (unsigned i = 1; i < 4; ++i)
    {
        const math::Vector3 middle = (board.GetCellCentre(path[i - 1]) + board.GetCellCentre(path[i])) * 0.5f;
        ExpectPixel(middle.x, middle.y, 0xFFFFFFFF, "an arrow");
    }
    // Falling chips are drawn where they are, between the cells (those still above the chips
    // shrinking out).
    int between = 0;
    for (const auto& group : board.GetExecutors().front()->GetFallingGroups())
    {
        for (const match3::Chip* falling : group->chips)
        {
            const auto* chip = static_cast<const BrannicChip*>(falling);
            const math::Vector3 at = chip->GetPosition();
            if (chip->GetLayer().GetAlpha() < 1.0f || std::fmod(at.y - 32.0f, 32.0f) < 4.0f || at.y > 124.0f)
                continue;
            ++between;
            ExpectPixel(at.x, at.y, test::ChipFill(chip->GetColour()), "a falling chip");
        }
    }
    EXPECT_GT(between, 0);
}

} // namespace
