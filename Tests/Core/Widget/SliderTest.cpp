#include "Core/Widget/Slider.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/MouseCapture.h"
#include "Core/Widget/WidgetMediator.h"
#include "Tests/Support/MouseScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

/// A slider as a game builds one: a bar of 100 × 10 (its layer) with a knob of 10 × 10 over
/// it. The knob's left edge shows the value (0 at x 0, 1 at x 90). A press on the knob starts
/// a drag that moves the value (MoveValue) and takes it at the release (ChangeValue); a press on
/// the bar takes the value under the pointer at once. The knob's centre follows the pointer.
class KnobSlider : public widget::Slider, public widget::WidgetMediator
{
public:
    KnobSlider() : WidgetMediator(this), mBar(new layer::RectHitLayer()), mKnob(new layer::RectHitLayer())
    {
        mBar->SetRect(0, 0, 100, 10);
        mKnob->SetRect(0, 0, 10, 10);
        mBar->AddChild(mKnob);
        mBar->SetHitTestListener(this);
        mKnob->SetHitTestListener(this);
        SetLayer(mBar, true, true);
        SetListener(this, true);
    }

    ~KnobSlider() override { delete mKnob; } // the bar, the slider's own layer, goes with it

    OBResultEnum UpdateView() override
    {
        mKnob->SetX(GetValue() * 90.0f);
        return OB_OK;
    }

    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int /*button*/) override
    {
        mDragging = GetHitLayer() == mKnob;
        if (mDragging)
            return OB_OK;
        return ChangeValue(ValueAt(point.x - 5.0f), true);
    }

    /// Drag points are in the knob's parent space: the bar's.
    void FillCapture(const math::Vector3& point, widget::MouseCapture& capture) override
    {
        capture.Set(this, mKnob, point, true);
    }

    OBResultEnum OnCaptureMouseDrag(widget::MouseCapture& /*capture*/, const math::Vector3& point) override
    {
        if (!mDragging)
            return OB_OK;
        return MoveValue(ValueAt(point.x - 5.0f), true);
    }

    OBResultEnum OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button) override
    {
        if (mDragging)
        {
            if (OBResultEnum result = ChangeValue(ValueAt(point.x - 5.0f), true); result != OB_OK)
                return result;
        }
        mDragging = false;
        return WidgetListener::OnCaptureMouseUp(capture, point, button);
    }

    /// The knob's x.
    float KnobX() const { return mKnob->GetPosition().x; }

private:
    /// The value whose knob's left edge is at x.
    static float ValueAt(float x) { return std::clamp(x / 90.0f, 0.0f, 1.0f); }

    layer::RectHitLayer* mBar;
    layer::RectHitLayer* mKnob;
    bool mDragging = false;
};

/// Notes the values a slider announces, and refuses those above a limit.
class ValueNotes
{
public:
    explicit ValueNotes(Journal& journal) : mJournal(journal) {}

    OBResultEnum Changed(widget::Slider* /*slider*/, float value) { return Note("changed", value); }
    OBResultEnum Changing(widget::Slider* /*slider*/, float value) { return Note("changing", value); }

    float limit = 1.0f;

private:
    OBResultEnum Note(const char* what, float value)
    {
        std::ostringstream text;
        text << what << " " << value;
        mJournal.push_back(text.str());
        return value > limit ? OB_FAIL : OB_OK;
    }

    Journal& mJournal;
};

/// A KnobSlider at (0, 50) in a frame shown by a frame manager, its delegates noting values.
class SliderTest : public testing::Test
{
protected:
    using Delegate = base::MemberDelegate2<ValueNotes, widget::Slider*, float, OBResultEnum>;

    void SetUp() override
    {
        mSlider.GetLayer()->SetPosition({0, 50, 0});
        mSlider.SetChangedDelegate(widget::Slider::ValueDelegate(new Delegate(&mNotes, &ValueNotes::Changed)));
        mSlider.SetChangingDelegate(widget::Slider::ValueDelegate(new Delegate(&mNotes, &ValueNotes::Changing)));
        ASSERT_EQ(mFrame.AttachChild(&mSlider), OB_OK);
        ASSERT_EQ(mManager.ShowFrame(&mFrame, false, false, false), OB_OK);
    }

    void TearDown() override { mManager.RemoveAllFrames(false, false); }

    Journal mJournal;
    ValueNotes mNotes{mJournal};
    widget::FrameManager mManager;
    widget::Frame mFrame;
    KnobSlider mSlider;
};

TEST_F(SliderTest, TheKnobIsDraggedOrTheBarClickedAndARefusedValueIsNotTaken)
{
    const struct
    {
        const char* what;
        float limit; // the highest value the delegates accept
        std::vector<std::string> script;
        Journal journal;
        float value;
    } cases[] = {
        {"a drag from the knob",
         1.0f,
         {"down 5 55", "drag 50 55", "drag 77 55", "up 77 55"},
         {"changing 0.5", "changing 0.8", "changed 0.8"},
         0.8f},
        {"a drag past the end", 1.0f, {"down 5 55", "drag 300 55", "up 300 55"}, {"changing 1", "changed 1"}, 1.0f},
        {"a click on the bar", 1.0f, {"down 50 55", "up 50 55"}, {"changed 0.5"}, 0.5f},
        {"a refused click", 0.4f, {"down 50 55", "up 50 55"}, {"changed 0.5", "error"}, 0.0f},
        {"a drag refused past a point",
         0.6f,
         {"down 5 55", "drag 50 55", "drag 77 55", "up 77 55"},
         {"changing 0.5", "changing 0.8", "error", "changed 0.8", "error"},
         0.5f},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(mSlider.SetValue(0.0f, true), OB_OK); // never notifies
        mJournal.clear();
        mNotes.limit = c.limit;
        for (const std::string& line : c.script)
        {
            // A refused value is the delegate's error, answered through the mouse event.
            if (test::SendMouse(mManager, line) != OB_OK)
                mJournal.push_back("error");
        }
        EXPECT_EQ(mJournal, c.journal) << c.what;
        EXPECT_FLOAT_EQ(mSlider.GetValue(), c.value) << c.what;
        EXPECT_FLOAT_EQ(mSlider.KnobX(), c.value * 90.0f) << c.what;
        ASSERT_EQ(mManager.ReleaseCapture(false), OB_OK); // a refused release keeps the capture
    }
}

TEST_F(SliderTest, AListenerOfItsOwnReplacesTheDelegates)
{
    struct Refusing : widget::SliderListener
    {
        OBResultEnum OnValueChanged(widget::Slider* /*slider*/, float /*value*/) override { return OB_FAIL; }
    } refusing;
    mSlider.SetSliderListener(&refusing);
    EXPECT_EQ(mSlider.ChangeValue(0.5f, true), OB_FAIL);
    EXPECT_EQ(mSlider.MoveValue(0.25f, false), OB_OK);
    EXPECT_FLOAT_EQ(mSlider.GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(mSlider.KnobX(), 0.0f); // no view update asked
    EXPECT_TRUE(mJournal.empty());
    mSlider.SetSliderListener(nullptr); // the delegates again
    EXPECT_EQ(mSlider.ChangeValue(0.5f, false), OB_OK);
    EXPECT_EQ(mJournal, (Journal{"changed 0.5"}));
}

} // namespace
