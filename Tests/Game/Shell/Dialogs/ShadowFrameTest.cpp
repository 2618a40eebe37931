#include "Game/Shell/Dialogs/ShadowFrame.h"

#include "Core/Layer/TextLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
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

} // namespace
