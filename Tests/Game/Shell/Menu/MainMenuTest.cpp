// The main menu on the generated data set: its layers in order, the greeted name and the notice,
// the fade-in on the way back from a level with its play, the buttons' fade while a dialog is
// open, the hover bursts, the buttons' routing and the stand-still while the game is paused.
#include "Game/Shell/Menu/MainMenu.h"
#include "Core/File/Profiles.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/ShadowFrame.h"
#include "Game/Shell/Menu/MainMenuButton.h"
#include "Tests/Game/Shell/Menu/MenuFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace
{

/// The menu with the game's dialog effects (in 0.35 s, out 0.25 s).
class MainMenuTest : public test::MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseGameEffects();
    }

    /// The kinds of the menu's layers from the bottom: "image", "effect", "button", "text".
    static std::vector<std::string> LayerKinds(const MainMenu& menu)
    {
        std::vector<std::string> kinds;
        for (const layer::Layer* child : menu.GetLayer()->GetChildren())
        {
            if (dynamic_cast<const MainMenuButton*>(child) != nullptr)
                kinds.emplace_back("button");
            else if (dynamic_cast<const layer::ParticlesLayer*>(child) != nullptr)
                kinds.emplace_back("effect");
            else if (dynamic_cast<const layer::TextLayer*>(child) != nullptr)
                kinds.emplace_back("text");
            else if (dynamic_cast<const layer::ImageLayer*>(child) != nullptr)
                kinds.emplace_back("image");
            else
                kinds.emplace_back("other");
        }
        return kinds;
    }
};

TEST_F(MainMenuTest, TheMenuStandsInItsLayersWithTheLabelsTheNameAndTheNotice)
{
    MainMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetName(), "Menu");
    EXPECT_EQ(menu->GetMusicName(), "Menu");
    EXPECT_EQ(LayerKinds(*menu),
              (std::vector<std::string>{"image", "effect", "image", "effect", "effect", "effect", "button", "button",
                                        "image", "text", "button", "button", "image", "text", "image", "image"}));
    EXPECT_EQ(menu->GetEmitters().size(), 4u);
    for (const render::ParticleEmitter* emitter : menu->GetEmitters())
        EXPECT_EQ(emitter->GetState(), render::ParticleEmitter::STATE_PLAYING);
    EXPECT_EQ(mNavigator->GetMenu(), menu);

    struct Button
    {
        const MainMenuButton* button;
        const char* effect;
        const wchar_t* label;
    };
    const Button buttons[] = {{menu->GetPlayButton(), "btn_over_0", L"Play"},
                              {menu->GetProfilesButton(), "btn_over_1", L"Players"},
                              {menu->GetOptionsButton(), "btn_over_1", L"Options"},
                              {menu->GetExitButton(), "btn_over_1", L"Exit"}};
    for (const Button& b : buttons)
    {
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->GetHoverEffect(), b.effect);
        std::wstring label;
        for (const layer::Layer* child : b.button->layer::Layer::GetChildren())
        {
            if (const auto* text = dynamic_cast<const layer::TextLayer*>(child))
                label = text->GetText();
        }
        EXPECT_EQ(label, b.label) << b.effect;
    }

    // The notice at half size at the bottom's middle; the name in the middle of its plate.
    ASSERT_NE(menu->GetNoticeText(), nullptr);
    EXPECT_EQ(menu->GetNoticeText()->GetText(), kNotice);
    EXPECT_EQ(menu->GetNoticeText()->GetScale(), math::Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_NEAR(menu->GetNoticeText()->GetPosition().x, 512.0f, 1.0f);
    EXPECT_NEAR(menu->GetNoticeText()->GetPosition().y, 748.0f, 1.0f);
    ASSERT_NE(menu->GetPlayerNameText(), nullptr);
    const std::string middle = Middle(L"buttons/player_name");
    const math::Vector3& name = menu->GetPlayerNameText()->GetPosition();
    EXPECT_NEAR(name.x, std::stof(middle.substr(0, middle.find(' '))), 1.0f);
    EXPECT_NEAR(name.y, std::stof(middle.substr(middle.find(' ') + 1)), 1.0f);
}

TEST_F(MainMenuTest, TheNameIsTheCurrentPlayersOrGuestWithOnlyTheReservedPlayer)
{
    MainMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    file::Profiles* players = file::Profiles::Instance();
    struct Case
    {
        const char* step;
        void (*change)(file::Profiles&);
        const wchar_t* name;
    };
    const Case cases[] = {
        {"the test's player", [](file::Profiles&) {}, L"Tester"},
        {"a second player made current", [](file::Profiles& p) { p.SetCurrentProfile(L"Ann"); }, L"Ann"},
        {"back to the first", [](file::Profiles& p) { p.SetCurrentProfile(L"Tester"); }, L"Tester"},
        {"both gone: only the reserved player",
         [](file::Profiles& p)
         {
             p.RemoveProfile(L"Ann");
             p.RemoveProfile(L"Tester");
         },
         L"Guest"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.step);
        c.change(*players);
        menu->SetButtonsVisible(true);
        EXPECT_EQ(menu->GetPlayerNameText()->GetText(), c.name);
    }
    menu->SetPlayerName(L"Zoë");
    EXPECT_EQ(menu->GetPlayerNameText()->GetText(), L"Zoë");
}

TEST_F(MainMenuTest, AFadeInSkipsAFrameThenFadesTheButtonsInAndPlaysOnItsSecondFrame)
{
    MainMenu* menu = ShowFadingMenu();
    ASSERT_NE(menu, nullptr);
    struct Step
    {
        float dt;
        float alpha;
        std::vector<std::string> asked;
    };
    const Step steps[] = {
        {0.1f, 0.0f, {}},       // skipped: nothing moves
        {0.1f, 0.2f, {"play"}}, // the play decision, once
        {0.1f, 0.4f, {"play"}}, {0.2f, 0.8f, {"play"}}, {0.2f, 1.0f, {"play"}}, {0.5f, 1.0f, {"play"}},
    };
    EXPECT_FLOAT_EQ(menu->GetMenuAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(menu->GetPlayButton()->GetAlpha(), 0.0f);
    float time = 0.0f;
    for (const Step& step : steps)
    {
        time += step.dt;
        SCOPED_TRACE(time);
        Frame(step.dt);
        EXPECT_NEAR(menu->GetMenuAlpha(), step.alpha, 1e-5f);
        for (const MainMenuButton* button :
             {menu->GetPlayButton(), menu->GetProfilesButton(), menu->GetOptionsButton(), menu->GetExitButton()})
            EXPECT_NEAR(button->GetAlpha(), step.alpha, 1e-5f);
        EXPECT_NEAR(menu->GetNamePlate()->GetAlpha(), step.alpha, 1e-5f);
        EXPECT_NEAR(menu->GetPlayerNameText()->GetAlpha(), step.alpha, 1e-5f);
        EXPECT_FLOAT_EQ(menu->GetNoticeText()->GetAlpha(), 1.0f) << "the notice stays";
        EXPECT_EQ(mFlow.asked, step.asked);
    }

    // The first menu after the splash shows its buttons at once and opens nothing by itself.
    mFlow.asked.clear();
    MainMenu* first = ShowMenu();
    ASSERT_NE(first, nullptr);
    first->SetButtonsVisible(true);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(first->GetMenuAlpha(), 1.0f);
    EXPECT_TRUE(mFlow.asked.empty());
}

TEST_F(MainMenuTest, TheButtonsFadeOutWhileADialogIsOpenAndBackWhenItEnds)
{
    MainMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    ClickOn(kLayout, L"buttons/options/sh");
    Frame(0.0f);
    OptionsDialog* options = FindShown<OptionsDialog>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(menu->AreButtonsShown());
    const struct
    {
        float wait;
        float alpha;
    } fade[] = {{0.25f, 0.5f}, {0.25f, 0.0f}, {0.5f, 0.0f}};
    for (const auto& step : fade)
    {
        Wait(step.wait);
        EXPECT_NEAR(menu->GetMenuAlpha(), step.alpha, 0.011f);
        EXPECT_NEAR(menu->GetNamePlate()->GetAlpha(), step.alpha, 0.011f);
    }
    EXPECT_FLOAT_EQ(menu->GetLayer()->GetChildren().front()->GetAlpha(), 1.0f) << "the background stays";

    ASSERT_EQ(options->EndDialog(true), OB_OK);
    EXPECT_TRUE(menu->AreButtonsShown());
    Wait(0.25f);
    EXPECT_NEAR(menu->GetMenuAlpha(), 0.5f, 0.011f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(menu->GetMenuAlpha(), 1.0f);
}

TEST_F(MainMenuTest, EachButtonGoesWhereItSays)
{
    struct Case
    {
        const wchar_t* button;
        const char* flow;      // what the game was asked (null: nothing)
        const char* dialog;    // the dialog shown (null: none)
        const wchar_t* logged; // a line of the log (null: none looked for)
    };
    const Case cases[] = {
        {L"buttons/play/sh", "play", nullptr, nullptr},
        {L"buttons/options/sh", nullptr, "options", nullptr},
        {L"buttons/exit/sh", nullptr, "exit question", nullptr},
        {L"buttons/profile/sh", nullptr, "players", nullptr},
    };
    CopyGeneratedData(mFolder, {"data/gui/profile"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.button, c.button + std::wcslen(c.button)));
        mFlow.asked.clear();
        ClearLog();
        MainMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        ClickOn(kLayout, c.button);
        Frame(0.0f);
        EXPECT_EQ(mFlow.asked, c.flow != nullptr ? std::vector<std::string>{c.flow} : std::vector<std::string>{});
        const std::string dialog = FindShown<OptionsDialog>() != nullptr    ? "options"
                                   : FindShown<CommonDialog>() != nullptr   ? "exit question"
                                   : FindShown<ProfilesDialog>() != nullptr ? "players"
                                                                            : "";
        EXPECT_EQ(dialog, c.dialog != nullptr ? c.dialog : "");
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(LogMentions(c.logged));
        }
        Wait(0.5f); // shown
        if (auto* shown = FindShown<BrannicDialog>())
        {
            EXPECT_EQ(shown->EndDialog(true), OB_OK);
        }
        Wait(1.0f); // the dialog and the dim gone
        EXPECT_EQ(FindShown<BrannicDialog>(), nullptr);
    }
}

TEST_F(MainMenuTest, HoveringAButtonBurstsAtMostOnceEachHalfSecondAndEndedBurstsGo)
{
    MainMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    const MainMenuButton& play = *menu->GetPlayButton();
    const std::size_t layers = play.layer::Layer::GetChildren().size();
    struct Step
    {
        float wait; // seconds away from the button before the pointer enters it again
        int bursts; // bursts started so far
    };
    const Step steps[] = {
        {0.0f, 0},  // the menu has only just been built
        {0.6f, 1},  //
        {0.2f, 1},  // 0.2 s after the last burst
        {0.2f, 1},  // 0.4 s
        {0.2f, 2},  // 0.6 s
        {0.55f, 3}, //
        {0.3f, 3},  //
    };
    const std::string inside = Middle(L"buttons/play/sh");
    float time = 0.0f;
    for (const Step& step : steps)
    {
        time += step.wait;
        SCOPED_TRACE(time);
        Mouse("move 5 5");
        Wait(step.wait);
        Mouse("move " + inside);
        EXPECT_EQ(play.GetBurstsStarted(), step.bursts);
    }
    ASSERT_FALSE(play.GetBursts().empty());
    EXPECT_EQ(play.GetBursts().back()->GetParent(), &play) << "over the button";
    EXPECT_EQ(play.GetBursts().back()->GetEmitter()->GetState(), render::ParticleEmitter::STATE_PLAYING);

    // Ended bursts leave the button.
    Mouse("move 5 5");
    Wait(3.0f);
    EXPECT_TRUE(play.GetBursts().empty());
    EXPECT_EQ(play.layer::Layer::GetChildren().size(), layers);
}

TEST_F(MainMenuTest, WhileTheGameIsPausedNothingMovesUnderTheVeilUntilAClickLiftsIt)
{
    MainMenu* menu = ShowFadingMenu();
    ASSERT_NE(menu, nullptr);
    Frame(0.1f); // the skipped frame
    mProfile.SetPaused();
    Wait(1.0f);
    EXPECT_FLOAT_EQ(menu->GetMenuAlpha(), 0.0f);
    EXPECT_TRUE(menu->IsPlayPending());
    EXPECT_TRUE(mFlow.asked.empty());
    ASSERT_NE(menu->GetPauseFrame(), nullptr);
    EXPECT_TRUE(menu->GetPauseFrame()->IsShownForPause());
    EXPECT_EQ(Frames().GetActiveFrame(), menu->GetPauseFrame()) << "shown once, on top";

    // A click lifts the veil; once it has faded out the pause is over and the menu goes on.
    Mouse("down 512 500");
    Mouse("up 512 500");
    for (int i = 0; i < 40 && mProfile.IsPaused(); ++i)
        Frame(0.05f);
    EXPECT_FALSE(mProfile.IsPaused());
    Frame(0.1f);
    EXPECT_EQ(mFlow.asked, std::vector<std::string>{"play"});
}

TEST_F(MainMenuTest, TheMenuGoesWithoutLeavingTheNavigatorItsButtons)
{
    MainMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mNavigator->GetMenu(), menu);
    // A second menu in its place: the navigator's menu is the new one, also once the old is gone.
    MainMenu* second = ShowMenu();
    ASSERT_NE(second, nullptr);
    Frame(0.0f);
    mApp->DeleteDeferred();
    EXPECT_EQ(mNavigator->GetMenu(), second);
    // No menu (as during a level): none.
    ASSERT_EQ(mApp->SetBoard(nullptr), 0);
    Frame(0.0f);
    mApp->DeleteDeferred();
    EXPECT_EQ(mNavigator->GetMenu(), nullptr);
}

} // namespace
