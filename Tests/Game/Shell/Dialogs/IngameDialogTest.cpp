#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Core/Layer/Layer.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/IngameDialogListener.h"
#include "Game/Shell/Kit/BrannicSlider.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

/// Notes the choices it hears of.
class Choices : public IngameDialogListener
{
public:
    OBResultEnum OnRestart() override { return heard.push_back("restart"), OB_OK; }
    OBResultEnum OnMainMenu() override { return heard.push_back("main menu"), OB_OK; }
    OBResultEnum OnResume() override { return heard.push_back("resume"), OB_OK; }
    std::vector<std::string> heard;
};

/// The pause menu of the generated layout "data/gui/ingame_menu" with the game's effects (in
/// 0.35 s, out 0.25 s), opened by the navigator at the effects volume 0.5 and the music
/// volume 0.3.
class IngameDialogTest : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseGameEffects();
        SoundSystem::Instance()->SetSoundVolume(0.5f);
        SoundSystem::Instance()->SetMusicVolume(0.3f);
    }

    /// Opens the pause menu and lets its show effect end.
    IngameDialog* Open()
    {
        EXPECT_EQ(mNavigator->ShowIngameDialog(&mChoices, nullptr), OB_OK);
        Frame(0.0f);
        IngameDialog* dialog = FindShown<IngameDialog>();
        Wait(0.4f);
        return dialog;
    }

    /// The screen point "x y" of the slider's knob pivot moved by dx.
    static std::string Knob(const BrannicSlider& slider, float dx)
    {
        std::ostringstream point;
        point << slider.GetPosition().x + slider.GetKnobX() + dx << " " << slider.GetPosition().y;
        return point.str();
    }

    Choices mChoices;
};

TEST_F(IngameDialogTest, TheChoiceIsHeardOnlyOnceTheHideEffectIsOver)
{
    const struct
    {
        const wchar_t* button;
        int result;
        const char* heard;
    } rows[] = {
        {L"ingame_menu/resume/in", IngameDialog::RESULT_RESUME, "resume"},
        {L"ingame_menu/restart/in", IngameDialog::RESULT_RESTART, "restart"},
        {L"ingame_menu/main_menu/in", IngameDialog::RESULT_MAIN_MENU, "main menu"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.heard);
        mChoices.heard.clear();
        IngameDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ClickOn(L"data/gui/ingame_menu", row.button);
        EXPECT_EQ(dialog->GetResult(), row.result);
        EXPECT_EQ(mNavigator->GetOpenCount(), 0);
        Wait(0.2f);
        EXPECT_TRUE(mChoices.heard.empty()) << "the hide effect still plays";
        EXPECT_EQ(FindShown<IngameDialog>(), dialog);
        Wait(0.1f);
        EXPECT_EQ(mChoices.heard, (std::vector<std::string>{row.heard}));
        EXPECT_EQ(FindShown<IngameDialog>(), nullptr) << "gone before the choice is acted on";
        Wait(1.0f);
    }
}

TEST_F(IngameDialogTest, TheSlidersOpenAtTheVolumesAndSetThemAsTheyMove)
{
    IngameDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    BrannicSlider& sound = *dialog->GetSoundSlider();
    BrannicSlider& music = *dialog->GetMusicSlider();
    EXPECT_EQ(sound.GetValue(), 0.5f);
    EXPECT_EQ(music.GetValue(), 0.3f);

    // The sound knob dragged 40 pixels to the right: heard during the drag.
    const std::string grab = Knob(sound, 2.0f);
    Mouse("move " + grab);
    Mouse("down " + grab);
    Mouse("drag " + Knob(sound, 40.0f));
    const float dragged = sound.GetValue();
    EXPECT_GT(dragged, 0.5f);
    EXPECT_EQ(SoundSystem::Instance()->GetSoundVolume(), dragged) << "during the drag";
    Mouse("up " + Knob(sound, 0.0f));
    EXPECT_EQ(SoundSystem::Instance()->GetSoundVolume(), sound.GetValue());

    // A press on the music bar far to the right: the volume follows the glide.
    const std::string bar = Knob(music, 100.0f);
    Mouse("move " + bar);
    Mouse("down " + bar);
    Mouse("up " + bar);
    Wait(0.1f);
    const float gliding = SoundSystem::Instance()->GetMusicVolume();
    EXPECT_GT(gliding, 0.3f) << "during the glide";
    Wait(1.0f);
    EXPECT_GT(SoundSystem::Instance()->GetMusicVolume(), gliding);
    EXPECT_EQ(SoundSystem::Instance()->GetMusicVolume(), music.GetValue());
    EXPECT_EQ(SoundSystem::Instance()->GetSoundVolume(), sound.GetValue()) << "the other slider untouched";
}

} // namespace
