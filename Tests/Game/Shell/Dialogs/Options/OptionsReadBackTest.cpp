#include "Core/Layer/TextLayer.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Game/Shell/Kit/BrannicSwitchButton.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"

#include <gtest/gtest.h>

namespace
{

/// The options drawn through the whole road over the dimmed main menu, left in the tests'
/// build folder as "options_dialog.png" for a person to look at.
class OptionsReadBackTest : public test::ReadBackFixture<test::ProgressFixture>
{
};

TEST_F(OptionsReadBackTest, TheOptionsOverTheDimmedMainMenu)
{
    ASSERT_EQ(mApp->SetBoard(new test::PictureBoard(L"data/gui/main_menu", {L"back/back", L"back/ground", L"logo"})),
              0);
    ASSERT_EQ(mNavigator->ShowOptions(nullptr), OB_OK);
    Wait(1.0f);
    OptionsDialog* dialog = FindShown<OptionsDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->GetSoundSlider()->SetValue(0.7f, true);
    dialog->GetMusicSlider()->SetValue(0.35f, true);
    Mouse("move " + test::ReadBackScreen::Middle(L"data/gui/options", L"main_options/window/nonsel")); // lit
    Wait(0.3f);
    const test::SurfacePixels frame = mScreen.Shoot(Frames(), "options_dialog.png");
    ASSERT_EQ(frame.width, test::ReadBackScreen::kWidth);
    // The selected full-screen switch and the lit window switch look apart; each carries its
    // words inside its own plate.
    const BrannicSwitchButton* switches[] = {dialog->GetWindowSwitch(), dialog->GetFullScreenSwitch()};
    EXPECT_NE(frame.At(static_cast<unsigned>(switches[0]->GetPosition().x) - 60,
                       static_cast<unsigned>(switches[0]->GetPosition().y) + 30),
              frame.At(static_cast<unsigned>(switches[1]->GetPosition().x) - 60,
                       static_cast<unsigned>(switches[1]->GetPosition().y) + 30));
    for (const BrannicSwitchButton* modeSwitch : switches)
    {
        modeSwitch->GetLayer()->UpdateBounds();
        for (const layer::Layer* child : modeSwitch->GetLayer()->GetChildren())
        {
            const auto* words = dynamic_cast<const layer::TextLayer*>(child);
            if (words == nullptr)
                continue;
            const float scale = words->GetScale().x;
            EXPECT_LT((words->GetContentBox().max.x - words->GetContentBox().min.x) * scale, 200.0f)
                << "within the 210-pixel switch";
        }
    }
}

} // namespace
