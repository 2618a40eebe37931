#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ReadBackScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using test::ReadBackScreen;
using test::Stars;

/// The level select drawn through the whole road over the dimmed main menu, and left in the
/// tests' build folder for a person to look at. The application goes before the screen.
class LevelSelectReadBackTest : public test::LevelSelectFixture
{
protected:
    void SetUp() override
    {
        LevelSelectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(mScreen.Start(), OB_OK);
        UseRender(mScreen.GetRender());
        ASSERT_EQ(
            mApp->SetBoard(new test::PictureBoard(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo"})), 0);
        Frame(0.0f);
    }

    /// Draws the frames over a sky blue, reads the picture back and keeps it as name.
    test::SurfacePixels Draw(const std::string& name) { return mScreen.Shoot(Frames(), name); }

    /// The brightness (red, green and blue summed) of the screen on the face of the button of
    /// position, clear of its label.
    static unsigned BrightnessAt(const test::SurfacePixels& frame, const LevelSelectDialog& dialog, int position)
    {
        const math::Vector3& pivot = dialog.GetButton(position)->GetPosition();
        const std::uint32_t pixel =
            frame.At(static_cast<unsigned>(pivot.x) - 25u, static_cast<unsigned>(pivot.y) - 30u);
        return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    }

    ReadBackScreen mScreen;
};

TEST_F(LevelSelectReadBackTest, AnOpenChapterWithItsStarsAndALockedOneUnderItsVeil)
{
    // The first chapter half played, with every number of stars; the next level lit.
    LevelSelectDialog* dialog = Open({3, 3, 2, 3, 1, 0, 2, 3, 3, 2}, 0);
    ASSERT_NE(dialog, nullptr);
    const LevelButton& next = *dialog->GetButton(10);
    Mouse("move " + std::to_string(next.GetPosition().x) + " " + std::to_string(next.GetPosition().y));
    Wait(0.5f);
    const test::SurfacePixels open = Draw("level_select_open.png");
    ASSERT_EQ(open.width, ReadBackScreen::kWidth);

    // The second chapter, locked: its veil over the buttons, its text on the veil.
    PageTo("right");
    ASSERT_TRUE(dialog->GetLock()->IsLocked());
    const test::SurfacePixels locked = Draw("level_select_locked.png");

    // The veil darkens the page: the same button is darker under it.
    for (int position : {0, 6, 13, 19})
        EXPECT_LT(BrightnessAt(locked, *dialog, position) + 60, BrightnessAt(open, *dialog, position)) << position;
}

} // namespace
