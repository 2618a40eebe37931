#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/Button.h"
#include "Core/Widget/ButtonMediator.h"
#include "Core/Widget/CursorWidget.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/DialogAnimEffects.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/DialogScenes.h"
#include "Tests/Support/LayerFrameFixture.h"
#include "Tests/Support/MouseScript.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBackground = test::LayerFrameFixture::kBackground;

/// A button's two looks, each the assets' picture: normal dimmed to half its colour, hover as
/// it is; OnStateChanged shows the one of the state (pressed shows the hover look).
class LookMediator : public widget::ButtonMediator
{
public:
    LookMediator(layer::ImageLayer* normal, layer::ImageLayer* hover) : mNormal(normal), mHover(hover)
    {
        mNormal->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        mHover->SetVisible(false);
    }

    OBResultEnum OnStateChanged(int state) override
    {
        mNormal->SetVisible(state == widget::Button::STATE_NORMAL);
        mHover->SetVisible(state != widget::Button::STATE_NORMAL);
        return OB_OK;
    }

private:
    layer::ImageLayer* mNormal;
    layer::ImageLayer* mHover;
};

/// A new image layer of picture under parent at (x, y).
layer::ImageLayer* Picture(render::Image* picture, layer::Layer& parent, float x, float y)
{
    auto* layer = new layer::ImageLayer();
    layer->SetImage(picture, false);
    layer->SetPosition({x, y, 0});
    parent.AddChild(layer);
    return layer;
}

/// A screen frame holding a button at (8, 8) and the dialog "Slider" (the show scene of
/// DialogScenes: it slides in from x 100 to 0 at y 20 and fades in over 1 s), shown by a frame
/// manager and drawn through the whole path; a cursor widget shows the picture 20 units right
/// of the pointer.
class WidgetFrameReadBackTest : public test::LayerFrameFixture
{
protected:
    void SetUp() override
    {
        LayerFrameFixture::SetUp();
        test::WriteDialogScenes(mFolder);
        ASSERT_EQ(test::LoadDialogEffects(test::kEffects), OB_OK);
        render::Image* picture = mAssets.GetPicture();

        auto* buttonLayer = new layer::RectHitLayer();
        buttonLayer->SetRect(0, 0, 8, 8);
        buttonLayer->SetPosition({8, 8, 0});
        mButton.SetLayer(buttonLayer, true, true);
        auto* mediator = new LookMediator(Picture(picture, *buttonLayer, 0, 0), Picture(picture, *buttonLayer, 0, 0));
        ASSERT_EQ(mediator->Attach(&mButton, true), OB_OK);
        buttonLayer->SetHitTestListener(mediator);
        ASSERT_EQ(mScreenFrame.AttachChild(&mButton), OB_OK);

        mDialog.SetName("Slider");
        mDialog.SetHitRect(0, 0, 8, 8);
        Picture(picture, *mDialog.GetLayer(), 0, 0);

        auto* cursorLayer = new layer::Layer();
        Picture(picture, *cursorLayer, 20, 0);
        mCursor.SetLayer(cursorLayer, true, true);
        mManager.SetCursor(&mCursor, false);

        ASSERT_EQ(mManager.ShowFrame(&mScreenFrame, false, false, false), OB_OK);
        ASSERT_EQ(mManager.ShowFrame(&mDialog, true, true, false), OB_OK);
    }

    void TearDown() override
    {
        mManager.RemoveAllFrames(false, false);
        mManager.DeleteChildren(); // the dialog's effects, with their scenes
        for (layer::Layer* owner : {mDialog.GetLayer(), mButton.GetLayer(), mCursor.GetLayer()})
            owner->DeleteChildren(true); // the pictures
        LayerFrameFixture::TearDown();
    }

    /// Draws the frame manager's frames into mFrame.
    OBResultEnum DrawFrames()
    {
        return DrawFrame([this](render::Graphics* graphics) { return mManager.Draw(graphics); });
    }

    widget::FrameManager mManager;
    widget::Frame mScreenFrame;
    widget::Button mButton;
    widget::Dialog mDialog;
    widget::CursorWidget mCursor;
};

TEST_F(WidgetFrameReadBackTest, AHoveredButtonAndADialogHalfWayThroughItsShowEffect)
{
    // The effects join the task tree in the first tick and play from the second: half-way.
    ASSERT_EQ(mManager.Tick(0.0f), 0);
    ASSERT_EQ(mManager.Tick(0.5f), 0);
    const auto* effects = dynamic_cast<const widget::DialogAnimEffects*>(mDialog.GetEffects());
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->GetState(), widget::DialogAnimEffects::STATE_SHOWING);

    ASSERT_EQ(DrawFrames(), OB_OK);
    ExpectPixel(9, 9, 0xFF7F0000, 2, "the button's normal look");

    ASSERT_EQ(test::SendMouse(mManager, "move 10 10"), OB_OK);
    ASSERT_EQ(mButton.GetState(), widget::Button::STATE_HOVER);
    ASSERT_EQ(DrawFrames(), OB_OK);
    SaveFrame(test::OutputFolder(), "widget_frame.png");

    ExpectPixel(9, 9, kRed, 0, "the button's hover look");
    ExpectPixel(7, 9, kBackground, 0, "left of the button");
    // Half-way: at (50, 20), half faded in over the background.
    ExpectPixel(51, 21, 0xFF9F1F1F, 2, "the dialog half-way");
    ExpectPixel(49, 21, kBackground, 0, "left of the dialog");
    ExpectPixel(31, 11, kRed, 0, "the cursor's picture, drawn after the frames");
}

} // namespace
