#include "Game/Shell/Menu/MainMenu.h"
#include "Tests/Game/Shell/Menu/MenuFixture.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using test::ReadBackScreen;

/// The main menu drawn through the whole road, and left in the tests' build folder for a person
/// to look at.
using MainMenuReadBackTest = test::ReadBackFixture<test::MenuFixture>;

TEST_F(MainMenuReadBackTest, TheMenuAfterItsFadeInWithTheNameAndTheNotice)
{
    // As on the way back from a level: faded in, its effects running a while.
    MainMenu* menu = ShowFadingMenu();
    ASSERT_NE(menu, nullptr);
    Wait(1.5f);
    ASSERT_FLOAT_EQ(menu->GetMenuAlpha(), 1.0f);
    const test::SurfacePixels frame = mScreen.Shoot(Frames(), "main_menu.png");
    ASSERT_EQ(frame.width, ReadBackScreen::kWidth);

    // The notice line is drawn: light letters over the meadow at the bottom's middle.
    unsigned brightest = 0;
    for (unsigned x = 412; x < 612; ++x)
    {
        for (unsigned y = 742; y < 755; ++y)
            brightest = std::max(brightest, ReadBackScreen::Brightness(frame.At(x, y)));
    }
    EXPECT_GT(brightest, 600u) << "the notice line shows";
}

} // namespace
