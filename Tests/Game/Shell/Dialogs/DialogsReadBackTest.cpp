#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/BMFont.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr unsigned kWidth = test::ReadBackScreen::kWidth;

/// The dialogs drawn through the whole road from the generated layouts, fonts and effects, over
/// the screens they open from, and left in the tests' build folder for a person to look at.
class DialogsReadBackTest : public test::ReadBackFixture<test::ShellFixture>
{
protected:
    /// Shows the screen of pictures of path under the dialogs.
    void Behind(const std::wstring& path, const std::vector<std::wstring>& names)
    {
        ASSERT_EQ(mApp->SetBoard(new test::PictureBoard(path, names)), 0);
        Frame(0.0f);
    }

    /// Draws the frames over a sky blue and reads the frame back.
    test::SurfacePixels Draw() { return mScreen.Draw(Frames()); }

    /// The middle of the layout element name of path, as "x y".
    static std::string Middle(const std::wstring& path, const std::wstring& name)
    {
        return test::ReadBackScreen::Middle(path, name);
    }

    /// The brightness (sum of red, green and blue) of a pixel.
    static unsigned Brightness(std::uint32_t pixel) { return test::ReadBackScreen::Brightness(pixel); }
};

TEST_F(DialogsReadBackTest, TheExitConfirmationOverTheDimmedMainMenu)
{
    Behind(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo", L"spell_1", L"spell_2"});
    const test::SurfacePixels before = Draw();
    ASSERT_EQ(mNavigator->ShowExitConfirmation(nullptr), OB_OK);
    Wait(1.0f);
    Mouse("move " + Middle(L"data/gui/dialog", L"buttons/next/in")); // the quit button lit
    Wait(0.3f);
    const test::SurfacePixels frame = Draw();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_TRUE(
        test::WritePng(test::OutputFolder() + "/exit_dialog_frame.png", frame.width, frame.height, frame.values));
    // Outside the dialog the menu is dimmed, by at most a half.
    for (const auto& [x, y] : {std::pair{40u, 40u}, std::pair{40u, 700u}, std::pair{980u, 400u}})
    {
        const unsigned lit = Brightness(before.At(x, y));
        const unsigned dimmed = Brightness(frame.At(x, y));
        EXPECT_LT(dimmed, lit) << x << " " << y;
        EXPECT_GT(dimmed * 2 + 6, lit) << x << " " << y;
    }
    // The plate stands undimmed over the dim, its title written on it.
    EXPECT_GT(Brightness(frame.At(512, 190)), Brightness(before.At(512, 190)) / 2);
    unsigned titleInk = 0;
    for (unsigned x = 400; x < 624; ++x)
        titleInk += Brightness(frame.At(x, 214)) < 300 ? 1 : 0;
    EXPECT_GT(titleInk, 10u) << "the title's letters";
    // The title stands on the ribbon's band (280 pixels wide) clear of its ends; the question
    // keeps its two lines and stays clear of the buttons.
    const CommonDialog* dialog = FindShown<CommonDialog>();
    ASSERT_NE(dialog, nullptr);
    const auto* title = dynamic_cast<const layer::TextLayer*>(dialog->GetLayer()->GetChildren()[1]);
    const auto* body = dynamic_cast<const layer::TextLayer*>(dialog->GetLayer()->GetChildren()[2]);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    dialog->GetLayer()->UpdateBounds();
    EXPECT_LT(title->GetContentBox().max.x - title->GetContentBox().min.x, 240.0f) << "room at the band's ends";
    const float lineHeight = body->GetFont().GetAs<render::BMFont>()->GetLineAdvance();
    EXPECT_LT(body->GetContentBox().max.y - body->GetContentBox().min.y, 2.5f * lineHeight) << "two lines";
    EXPECT_LT(body->GetPosition().y + body->GetContentBox().max.y, 432.0f) << "above the buttons";
}

TEST_F(DialogsReadBackTest, ThePauseMenuWithItsSlidersOverTheDimmedLevel)
{
    // The slot machine as a level shows it: the jars and the fifth slot's sign under its frame.
    Behind(L"data/gui/interface",
           {L"field/chess/chees", L"quests/quests_back", L"time_score/score_back", L"frame/frame__up",
            L"timer/timer_back", L"frame/frame_bottom", L"menu/in", L"slot/colors/red/red_back",
            L"slot/colors/blue/blue_back", L"slot/colors/green/green_back", L"slot/colors/yellow/yellow_back",
            L"slot/buy_slot/slot_buy_back", L"slot/buy_slot/slot_buy", L"slot/frames/frame_5"});
    const test::SurfacePixels before = Draw();
    ASSERT_EQ(mNavigator->ShowIngameDialog(nullptr, nullptr), OB_OK);
    Wait(1.0f);
    IngameDialog* dialog = FindShown<IngameDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->GetSoundSlider()->SetValue(0.35f, true);
    dialog->GetMusicSlider()->SetValue(0.8f, true);
    Mouse("move " + Middle(L"data/gui/ingame_menu", L"ingame_menu/resume/in")); // resume lit
    Wait(0.3f);
    const test::SurfacePixels frame = Draw();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_TRUE(
        test::WritePng(test::OutputFolder() + "/ingame_dialog_frame.png", frame.width, frame.height, frame.values));
    EXPECT_LT(Brightness(frame.At(900, 700)), Brightness(before.At(900, 700))) << "the level is dimmed";
    // Each bar is filled up to its knob: the track differs left and right of the knob.
    for (const BrannicSlider* slider : {dialog->GetSoundSlider(), dialog->GetMusicSlider()})
    {
        const auto y = static_cast<unsigned>(slider->GetPosition().y);
        const auto knob = static_cast<unsigned>(slider->GetPosition().x + slider->GetKnobX());
        EXPECT_NE(frame.At(knob - 40, y), frame.At(knob + 40, y)) << "filled left of the knob only";
    }
}

} // namespace
