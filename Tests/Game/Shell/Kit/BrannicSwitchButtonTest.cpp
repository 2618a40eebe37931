#include "Game/Shell/Kit/BrannicSwitchButton.h"
#include "Core/Layer/ImageLayer.h"
#include "Tests/Game/Shell/Support/KitFixture.h"

#include <gtest/gtest.h>

#include <optional>
namespace
{

/// The kit's switch (100 × 50 at (400, 10)) under the frame.
class BrannicSwitchButtonTest : public test::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        if (HasFatalFailure())
            return;
        mSwitch.emplace();
        ASSERT_EQ(mSwitch->Build(Layout(), L"switch/nonsel", L"switch/ac", L"switch/in", L"switch/sh"), OB_OK);
        mSwitch->SetButtonListener(&mClicks);
        Attach(&*mSwitch);
    }
    void TearDown() override
    {
        // Its pictures go while the engine's services still exist.
        mSwitch.reset();
        KitFixture::TearDown();
    }

    /// A click in the middle of the switch.
    void Click()
    {
        Mouse("move 450 35");
        Mouse("down 450 35");
        Mouse("up 450 35");
    }

    std::optional<BrannicSwitchButton> mSwitch;
    test::ClickCounter mClicks;
};

TEST_F(BrannicSwitchButtonTest, TheLooksFollowTheGlowAndTheSelection)
{
    // Glow rate 7; the selection follows at the press rate, 10 a second.
    const struct
    {
        const char* step;
        const char* mouse; // sent before the time passes; empty: none
        int select;        // 1 select, 0 unselect, -1 leave
        float seconds;
        float unselected, hover, selected;
    } rows[] = {
        {"unselected, at rest", "", -1, 0.0f, 1.0f, 0.0f, 0.0f},
        {"hovered", "move 450 35", -1, 0.1f, 1.0f, 0.7f, 0.0f},
        {"fully lit: the unselected look has gone", "", -1, 0.1f, 0.0f, 1.0f, 0.0f},
        {"selected: the selected look is in after a tenth", "", 1, 0.01f, 0.0f, 0.9f, 1.0f},
        {"half-way", "", -1, 0.04f, 0.0f, 0.5f, 1.0f},
        {"selected", "", -1, 0.05f, 0.0f, 0.0f, 1.0f},
        // Glow 0.65 and selection 0.5, then glow 0.335 and selection 0.05.
        {"unselected again, the pointer gone", "move 700 700", 0, 0.05f, 0.5f, 0.65f * 0.5f, 1.0f},
        {"fading back", "", -1, 0.045f, 0.95f, 0.335f * 0.95f, 0.5f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.step);
        if (*row.mouse != '\0')
            Mouse(row.mouse);
        if (row.select >= 0)
            mSwitch->SetSelected(row.select == 1);
        Step(row.seconds);
        EXPECT_NEAR(mSwitch->GetUnselectedLook()->GetAlpha(), row.unselected, 1e-4f);
        EXPECT_NEAR(mSwitch->GetHoverLook()->GetAlpha(), row.hover, 1e-4f);
        EXPECT_NEAR(mSwitch->GetSelectedLook()->GetAlpha(), row.selected, 1e-4f);
    }
}

TEST_F(BrannicSwitchButtonTest, ASelectedSwitchIgnoresPressesAndTakesThemAgainOnceUnselected)
{
    Click();
    EXPECT_EQ(mClicks.clicks, 1);
    mSwitch->SetSelected(true);
    Click();
    EXPECT_EQ(mClicks.clicks, 1) << "the selected look swallows the press";
    mSwitch->SetSelected(false);
    Click();
    EXPECT_EQ(mClicks.clicks, 2) << "at once, while its looks still fade";
    EXPECT_TRUE(TakeSounds().empty()) << "a switch plays no sound";
}

} // namespace
