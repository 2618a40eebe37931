#include "Game/Shell/Kit/ButtonWithHide.h"
#include "Game/Match3/Common/Easing.h"
#include "Tests/Game/Shell/Support/KitFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using ButtonWithHideTest = test::KitFixture;

TEST_F(ButtonWithHideTest, FadesThroughItsPhasesAndReversesWithoutAJump)
{
    ButtonWithHide button(0.5f, true);
    ASSERT_EQ(button.Init(Layout(), L"button/in", L"button/ac", L"button/sh"), OB_OK);
    Attach(&button);
    const struct
    {
        const char* step;
        const char* action; // "show", "hide" or "" before the time passes
        float seconds;
        bool visible, disabled;
        float amount, alpha;
    } rows[] = {
        {"created hidden", "", 0.0f, false, true, 1.0f, 1.0f},
        {"shown: visible at once, still disabled", "show", 0.25f, true, true, 0.5f, 0.5f},
        {"fully in (a frame after the fade time): enabled", "", 0.26f, true, false, 0.0f, 1.0f},
        {"show on a shown button changes nothing", "show", 0.1f, true, false, 0.0f, 1.0f},
        {"hidden: disabled at once, still visible", "hide", 0.25f, true, true, 0.5f, 0.5f},
        {"shown again half-way: back from where it was", "show", 0.1f, true, true, 0.3f, EaseInOutSine(0.7f)},
        {"fully in again", "", 0.16f, true, false, 0.0f, 1.0f},
        {"hidden to the end: invisible", "hide", 0.51f, false, true, 1.0f, 0.0f},
        {"hide on a hidden button changes nothing", "hide", 0.1f, false, true, 1.0f, 0.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.step);
        const std::string action = row.action;
        if (action == "show")
        {
            EXPECT_EQ(button.Show(), OB_OK);
        }
        else if (action == "hide")
        {
            EXPECT_EQ(button.Hide(), OB_OK);
        }
        Wait(row.seconds);
        EXPECT_EQ(button.IsVisible(), row.visible);
        EXPECT_EQ(button.IsDisabled(), row.disabled);
        EXPECT_NEAR(button.GetHideAmount(), row.amount, 1e-4f);
        EXPECT_NEAR(button.GetAlpha(), row.alpha, 1e-4f);
    }
}

TEST_F(ButtonWithHideTest, AHiddenButtonIgnoresTheMouseUntilFullyIn)
{
    ButtonWithHide button(0.5f, true);
    ASSERT_EQ(button.Init(Layout(), L"button/in", L"button/ac", L"button/sh"), OB_OK);
    Attach(&button);
    Mouse("move 60 30");
    EXPECT_EQ(button.GetState(), widget::Button::STATE_NORMAL);
    button.Show();
    Wait(0.45f);
    Mouse("move 61 30");
    EXPECT_EQ(button.GetState(), widget::Button::STATE_NORMAL) << "still fading in";
    Wait(0.06f);
    Mouse("move 300 300");
    Mouse("move 60 30");
    EXPECT_EQ(button.GetState(), widget::Button::STATE_HOVER);
}

} // namespace
