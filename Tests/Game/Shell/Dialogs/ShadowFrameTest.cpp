#include "Game/Shell/Dialogs/ShadowFrame.h"

#include "Core/Layer/TextLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/PauseShadow.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// The pause veil shown by a test as its owner shows it: modal, switched on, the published
/// profile paused.
class ShadowFrameTest : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GameProfile::SetCurrent(&mProfile);
        mShadowFrame = std::make_unique<ShadowFrame>();
    }

    void TearDown() override
    {
        mShadowFrame.reset(); // it leaves the frame manager when it goes
        ShellFixture::TearDown();
        GameProfile::SetCurrent(nullptr);
    }

    /// Pauses and shows the veil.
    void Show()
    {
        mProfile.SetPaused();
        ASSERT_EQ(Frames().ShowModal(&Shadow(), true), OB_OK);
        Shadow().SetOn(true);
    }

    /// A click in the middle of the screen.
    void Click()
    {
        Mouse("down 512 500");
        Mouse("up 512 500");
    }

    GameProfile mProfile;
    std::unique_ptr<ShadowFrame> mShadowFrame;
    /// The veil.
    ShadowFrame& Shadow() const { return *mShadowFrame; }
};

TEST_F(ShadowFrameTest, TheVeilFadesInToHalfItsDepthWithItsWordsFullyShown)
{
    Show();
    Wait(0.4f);
    EXPECT_GT(Shadow().GetProgress(), 0.4f);
    EXPECT_LT(Shadow().GetProgress(), 0.6f);
    Wait(1.0f);
    EXPECT_EQ(Shadow().GetProgress(), 1.0f);
    EXPECT_EQ(Shadow().GetAlpha(), ShadowFrame::kMaxAlpha);
    EXPECT_EQ(Shadow().GetShade()->GetAlpha(), ShadowFrame::kMaxAlpha) << "the shade draws the veil";
    EXPECT_EQ(Shadow().GetTitle()->GetAlpha(), 1.0f);
    EXPECT_EQ(Shadow().GetHint()->GetAlpha(), 1.0f);
    EXPECT_EQ(Shadow().GetHint()->GetPosition().y - Shadow().GetTitle()->GetPosition().y, ShadowFrame::kHintOffset);
    EXPECT_TRUE(mProfile.IsPaused());
}

TEST_F(ShadowFrameTest, AClickFadesItOutFromWhereItIsThenItLeavesAndThePauseEnds)
{
    for (const float shownFor : {2.0f, 0.3f})
    {
        SCOPED_TRACE(shownFor);
        Show();
        Wait(shownFor);
        const float progress = Shadow().GetProgress();
        Click();
        Wait(0.1f);
        EXPECT_LT(Shadow().GetProgress(), progress) << "fading out at once";
        EXPECT_TRUE(mProfile.IsPaused());
        Wait(1.0f);
        EXPECT_FALSE(mProfile.IsPaused());
        EXPECT_EQ(FindShown<ShadowFrame>(), nullptr) << "it left the frame manager";
        EXPECT_EQ(Shadow().GetProgress(), 0.0f);
    }
}

TEST_F(ShadowFrameTest, APressElsewhereReleasedOnTheVeilDoesNotEndIt)
{
    Show();
    Wait(1.0f);
    Mouse("up 512 500");
    Wait(1.0f);
    EXPECT_EQ(Shadow().GetProgress(), 1.0f);
    EXPECT_TRUE(mProfile.IsPaused());
}

TEST_F(ShadowFrameTest, TheShadeCoversTheScreenUnderTheWordsAndFollowsTheFadeAtMostHalfDeep)
{
    const PauseShadow* shade = Shadow().GetShade();
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->GetRectWidth(), mApp->GetScreenRect().w);
    EXPECT_EQ(shade->GetRectHeight(), mApp->GetScreenRect().h);
    const auto& children = shade->GetParent()->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], shade) << "beneath the title and the hint";
    Show();
    for (int step = 0; step < 20; ++step)
    {
        Wait(0.05f);
        EXPECT_LE(shade->GetAlpha(), ShadowFrame::kMaxAlpha);
        EXPECT_EQ(shade->GetAlpha(), Shadow().GetAlpha());
        EXPECT_EQ(Shadow().GetTitle()->GetAlpha(), Shadow().GetProgress());
    }
}

TEST_F(ShadowFrameTest, TheOwnerShowsTheVeilOnceAPauseAndStandsStillUntilTheVeilEndsIt)
{
    // Not paused: the owner goes on and nothing is shown.
    EXPECT_FALSE(Shadow().HoldsOwner(&Frames()));
    Frame(0.0f);
    EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);

    for (int pause = 0; pause < 2; ++pause)
    {
        SCOPED_TRACE("pause " + std::to_string(pause + 1));
        mProfile.SetPaused();
        for (int frame = 0; frame < 5; ++frame)
        {
            EXPECT_TRUE(Shadow().HoldsOwner(&Frames()));
            Wait(0.05f);
        }
        EXPECT_EQ(FindShown<ShadowFrame>(), &Shadow());
        EXPECT_TRUE(Shadow().IsShownForPause());
        EXPECT_TRUE(Shadow().IsOn());
        Wait(1.0f);
        Click();
        for (int frame = 0; frame < 40 && Shadow().HoldsOwner(&Frames()); ++frame)
            Wait(0.05f);
        EXPECT_FALSE(mProfile.IsPaused());
        EXPECT_FALSE(Shadow().HoldsOwner(&Frames()));
        EXPECT_FALSE(Shadow().IsShownForPause()) << "ready for the next pause";
        EXPECT_EQ(FindShown<ShadowFrame>(), nullptr);
    }

    // An owner that is not shown stands still, and shows nothing.
    mProfile.SetPaused();
    EXPECT_TRUE(Shadow().HoldsOwner(nullptr));
    EXPECT_FALSE(Shadow().IsShownForPause());
    // Without a published progress nothing is paused.
    GameProfile::SetCurrent(nullptr);
    EXPECT_FALSE(Shadow().HoldsOwner(&Frames()));
}

} // namespace
