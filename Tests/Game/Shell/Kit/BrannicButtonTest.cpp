#include "Game/Shell/Kit/BrannicButton.h"
#include "Core/Layer/ImageLayer.h"
#include "Tests/Game/Shell/Support/KitFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

/// The kit's button ("button/in", "ac", "sh": 101 × 40 at (10, 10)) under the frame.
class BrannicButtonTest : public test::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        if (HasFatalFailure())
            return;
        mButton.emplace();
        ASSERT_EQ(mButton->Init(Layout(), L"button/in", L"button/ac", L"button/sh"), OB_OK);
        mButton->SetButtonListener(&mClicks);
        Attach(&*mButton);
    }
    void TearDown() override
    {
        // Its pictures go while the engine's services still exist.
        mButton.reset();
        KitFixture::TearDown();
    }

    std::optional<BrannicButton> mButton;
    test::ClickCounter mClicks;
};

TEST_F(BrannicButtonTest, TheGlowAndThePressFollowThePointerAtTheGamesRates)
{
    // Glow rate 7 and press rate 10 a second; a fully pressed button is drawn at 95 %.
    const struct
    {
        const char* step;
        const char* mouse; // sent before the time passes; empty: none
        float seconds;
        float glow, press, normalAlpha, hoverAlpha, scale;
    } rows[] = {
        {"the pointer comes over it", "move 60 30", 0.1f, 0.7f, 0.0f, 1.0f, 0.7f, 1.0f},
        {"the glow reaches 1: the normal look has gone", "", 0.1f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f},
        {"held half-way", "down 60 30", 0.05f, 1.0f, 0.5f, 0.0f, 1.0f, 0.975f},
        {"held fully", "", 0.05f, 1.0f, 1.0f, 0.0f, 1.0f, 0.95f},
        {"released over it", "up 60 30", 0.05f, 1.0f, 0.5f, 0.0f, 1.0f, 0.975f},
        {"the pointer leaves", "move 300 300", 0.1f, 0.3f, 0.0f, 1.0f, 0.3f, 1.0f},
        {"faded out", "", 0.1f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.step);
        if (*row.mouse != '\0')
            Mouse(row.mouse);
        Step(row.seconds);
        EXPECT_NEAR(mButton->GetPulse().GetGlow(), row.glow, 1e-5f);
        EXPECT_NEAR(mButton->GetPulse().GetPress(), row.press, 1e-5f);
        EXPECT_NEAR(mButton->GetNormalLook()->GetAlpha(), row.normalAlpha, 1e-5f);
        EXPECT_NEAR(mButton->GetHoverLook()->GetAlpha(), row.hoverAlpha, 1e-5f);
        EXPECT_NEAR(mButton->GetScale().x, row.scale, 1e-5f);
        EXPECT_NEAR(mButton->GetScale().y, row.scale, 1e-5f);
    }
    EXPECT_EQ(mClicks.clicks, 1);
    // Entering plays the hover sound, and so does the return from pressed to hover before the click.
    EXPECT_EQ(TakeSounds(), (std::vector<std::wstring>{L"button_over", L"button_over", L"button_click"}));
}

TEST_F(BrannicButtonTest, TheNormalLookGoesOnlyInTheLastTenthOfTheGlow)
{
    const struct
    {
        float seconds; // of hover at rate 7
        float normalAlpha;
    } rows[] = {{0.0f, 1.0f}, {0.9f / 7.0f, 1.0f}, {0.95f / 7.0f, 0.5f}, {1.0f / 7.0f, 0.0f}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.seconds);
        ButtonPulse pulse;
        pulse.Step(widget::Button::STATE_HOVER, row.seconds);
        EXPECT_NEAR(pulse.NormalAlpha(), row.normalAlpha, 1e-5f);
    }
}

TEST_F(BrannicButtonTest, TheHitTestFollowsTheLookShown)
{
    EXPECT_TRUE(mButton->GetNormalLook()->IsHitTestable());
    EXPECT_FALSE(mButton->GetHoverLook()->IsHitTestable());
    Mouse("move 60 30");
    EXPECT_EQ(mButton->GetState(), widget::Button::STATE_HOVER);
    EXPECT_FALSE(mButton->GetNormalLook()->IsHitTestable());
    EXPECT_TRUE(mButton->GetHoverLook()->IsHitTestable());
    // Pressed and dragged off: no click, back to normal.
    Mouse("down 60 30");
    Mouse("drag 300 300");
    Mouse("up 300 300");
    EXPECT_EQ(mButton->GetState(), widget::Button::STATE_NORMAL);
    EXPECT_TRUE(mButton->GetNormalLook()->IsHitTestable());
    EXPECT_EQ(mClicks.clicks, 0);
}

TEST_F(BrannicButtonTest, ItScalesAboutTheMiddleOfItsLooks)
{
    // Looks at (10, 10), 101 × 40: the control stands at the floored middle (60, 30).
    EXPECT_EQ(mButton->GetPosition(), math::Vector3(60.0f, 30.0f, 0.0f));
    EXPECT_EQ(mButton->GetNormalLook()->GetPosition(), math::Vector3(-50.0f, -20.0f, 0.0f));
}

TEST_F(BrannicButtonTest, AMissingLookFailsTheInitAndNothingBreaks)
{
    BrannicButton broken;
    EXPECT_NE(broken.Init(Layout(), L"button/in", L"button/none", L"button/sh"), OB_OK);
    EXPECT_TRUE(LogMentions(L"button/none"));
    Attach(&broken);
    Step(0.1f);
    EXPECT_EQ(broken.GetHoverLook(), nullptr);
}

} // namespace
