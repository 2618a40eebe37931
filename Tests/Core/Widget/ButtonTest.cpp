#include "Core/Widget/Button.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Base/StaticDelegate.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/ButtonMediator.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/MouseScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

/// A mediator that notes each look it is asked to show.
class NotingMediator : public widget::ButtonMediator
{
public:
    explicit NotingMediator(Journal& journal) : mJournal(journal) {}

    OBResultEnum OnStateChanged(int state) override
    {
        mJournal.push_back("state " + std::to_string(state));
        return OB_OK;
    }

private:
    Journal& mJournal;
};

/// A listener that notes clicks.
class NotingListener : public widget::ButtonListener
{
public:
    explicit NotingListener(Journal& journal) : mJournal(journal) {}

    OBResultEnum OnClick(widget::Button* /*button*/) override
    {
        mJournal.push_back("listener");
        return OB_OK;
    }

    /// The click delegate's target.
    OBResultEnum Clicked(widget::Button* /*button*/)
    {
        mJournal.push_back("delegate");
        return OB_OK;
    }

private:
    Journal& mJournal;
};

/// A button of 20 × 20 at (10, 10) in a frame shown by a frame manager, driven by an owned
/// NotingMediator, with a click delegate and a listener.
class ButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layer = new layer::RectHitLayer();
        layer->SetRect(0, 0, 20, 20);
        layer->SetPosition({10, 10, 0});
        mButton.SetLayer(layer, true, true);
        auto* mediator = new NotingMediator(mJournal);
        ASSERT_EQ(mediator->Attach(&mButton, true), OB_OK);
        layer->SetHitTestListener(mediator);
        mButton.SetClickDelegate(
            widget::Button::ClickDelegate(new base::MemberDelegate1<NotingListener, widget::Button*, OBResultEnum>(
                &mListener, &NotingListener::Clicked)));
        mButton.SetButtonListener(&mListener);
        ASSERT_EQ(mFrame.AttachChild(&mButton), OB_OK);
        ASSERT_EQ(mManager.ShowFrame(&mFrame, false, false, false), OB_OK);
    }

    void TearDown() override { mManager.RemoveAllFrames(false, false); }

    Journal mJournal;
    NotingListener mListener{mJournal};
    widget::FrameManager mManager;
    widget::Frame mFrame;
    widget::Button mButton;
};

TEST_F(ButtonTest, TheLookFollowsThePointerAndAClickNeedsAReleaseOverTheButton)
{
    const struct
    {
        const char* what;
        std::vector<std::string> script; // mouse events, or "disable" / "enable" of the frame
        Journal journal;
        int state;
    } cases[] = {
        {"press and release on the button",
         {"move 15 15", "down 15 15", "up 15 15"},
         {"state 1", "state 2", "state 1", "delegate", "listener"},
         widget::Button::STATE_HOVER},
        {"press, move off, release",
         {"move 15 15", "down 15 15", "move 60 60", "up 60 60"},
         {"state 1", "state 2", "state 0"},
         widget::Button::STATE_NORMAL},
        {"press, drag off and back, release",
         {"move 15 15", "down 15 15", "drag 60 60", "drag 25 25", "up 25 25"},
         {"state 1", "state 2", "state 0", "state 2", "state 1", "delegate", "listener"},
         widget::Button::STATE_HOVER},
        {"a press beside the button", {"down 60 60", "up 15 15"}, {}, widget::Button::STATE_NORMAL},
        {"disabled under the pointer, then enabled",
         {"disable", "move 15 15", "down 15 15", "up 15 15", "enable"},
         {"state 1"},
         widget::Button::STATE_HOVER},
        {"disabled while hovered",
         {"move 15 15", "disable", "move 16 16"},
         {"state 1", "state 0"},
         widget::Button::STATE_NORMAL},
    };
    for (const auto& c : cases)
    {
        mJournal.clear();
        for (const std::string& line : c.script)
        {
            if (line == "disable" || line == "enable")
                ASSERT_EQ(mFrame.SetDisabled(line == "disable"), OB_OK) << c.what;
            else
                ASSERT_EQ(test::SendMouse(mManager, line), OB_OK) << c.what << ": " << line;
        }
        EXPECT_EQ(mJournal, c.journal) << c.what;
        EXPECT_EQ(mButton.GetState(), c.state) << c.what;
        EXPECT_TRUE(mManager.GetCapture().IsEmpty()) << c.what;
        // Back to the start: pointer away, enabled, normal.
        ASSERT_EQ(mFrame.SetDisabled(false), OB_OK);
        ASSERT_EQ(test::SendMouse(mManager, "move 90 90"), OB_OK);
        ASSERT_EQ(mButton.GetState(), widget::Button::STATE_NORMAL) << c.what;
    }
}

TEST_F(ButtonTest, AFailedClickStopsAtTheFirstError)
{
    mButton.SetClickDelegate(widget::Button::ClickDelegate(
        new base::StaticDelegate1<widget::Button*, OBResultEnum>(+[](widget::Button*) { return OB_FAIL; })));
    EXPECT_EQ(mButton.Click(), OB_FAIL);
    EXPECT_TRUE(mJournal.empty()); // the listener is not told
}

} // namespace
