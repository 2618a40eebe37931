#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Tests/Support/PanelScene.h"

#include <gtest/gtest.h>

namespace
{

using test::Journal;
using test::JournalWidget;

using Screen = test::PanelScene;

enum class Event
{
    Down,
    Up,
    Move,
    Drag,
    Wheel,
};

OBResultEnum Send(widget::FrameManager& manager, Event event, float x, float y)
{
    switch (event)
    {
    case Event::Down:
        return manager.OnMouseDown({x, y}, 1);
    case Event::Up:
        return manager.OnMouseUp({x, y}, 1);
    case Event::Move:
        return manager.OnMouseMove({x, y});
    case Event::Drag:
        return manager.OnMouseDrag({x, y});
    case Event::Wheel:
        return manager.OnMouseWheel({x, y}, 120);
    }
    return OB_FAIL;
}

// The hit-test table's rows for disabled widgets: a hit on a disabled widget is consumed, still
// activates the frame on a press and still moves the hover, but reaches nothing else.
TEST(WidgetHitTestListenerTest, DisabledWidgetsSwallowTheirEventsButKeepActivationAndHover)
{
    // clang-format off
    const struct
    {
        const char* what;
        const char* disabled; // the widget disabled first, or ""
        Event event;
        float x, y;
        Journal expected;
        const char* captured; // the widget holding the capture afterwards, or ""
    } cases[] = {
        {"enabled button takes a press", "", Event::Down, 15, 15, {"f.activate", "b.press(5,5)"}, ""},
        {"disabled button: frame active, no press, panel untouched", "b", Event::Down, 15, 15, {"f.activate"}, ""},
        {"button disabled through its panel", "p", Event::Down, 15, 15, {"f.activate"}, ""},
        {"disabled panel outside the buttons", "p", Event::Down, 90, 90, {"f.activate"}, ""},
        {"enabled button takes a release", "", Event::Up, 15, 15, {"b.release(5,5)"}, ""},
        {"disabled button: release swallowed", "b", Event::Up, 15, 15, {}, ""},
        {"enabled button takes the wheel", "", Event::Wheel, 15, 15, {"b.wheel(120)"}, ""},
        {"disabled button: wheel swallowed", "b", Event::Wheel, 15, 15, {}, ""},
        {"move over an enabled button", "", Event::Move, 15, 15,
         {"b.over(1)", "p.childOver(1)", "f.childOver(1)", "b.move(5,5)"}, ""},
        {"move over a disabled button still hovers", "b", Event::Move, 15, 15,
         {"b.over(1)", "p.childOver(1)", "f.childOver(1)"}, ""},
        {"drag over a disabled button still hovers", "p", Event::Drag, 15, 15,
         {"b.over(1)", "p.childOver(1)", "f.childOver(1)"}, ""},
        {"enabled knob captures on press", "", Event::Down, 55, 15, {"f.activate", "k.press(5,5)"}, "k"},
        {"disabled knob does not capture", "k", Event::Down, 55, 15, {"f.activate"}, ""},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        Screen s;
        if (JournalWidget* widget = s.Named(c.disabled))
            widget->SetDisabled(true);
        s.journal.clear();
        EXPECT_EQ(Send(s.manager, c.event, c.x, c.y), OB_OK) << c.what;
        EXPECT_EQ(s.journal, c.expected) << c.what;
        EXPECT_EQ(s.manager.GetCapture().GetWidget(), s.Named(c.captured)) << c.what;
        if (JournalWidget* holder = s.Named(c.captured))
        {
            EXPECT_TRUE(holder->IsCaptured()) << c.what;
        }
    }
}

TEST(WidgetHitTestListenerTest, TheCaptureStartsAtThePressInTheReceivingLayersParentSpace)
{
    Screen s(100, 100);
    ASSERT_EQ(s.manager.OnMouseDown({157, 113}, 1), OB_OK);
    const widget::MouseCapture& capture = s.manager.GetCapture();
    EXPECT_EQ(capture.GetLayer(), s.k.GetLayer());
    EXPECT_EQ(test::PointText(capture.GetPressPoint()), "7,3");
    EXPECT_EQ(test::PointText(capture.ToLocal(157, 113)), "57,13"); // in the panel's space
}

TEST(WidgetHitTestListenerTest, ATrapSwallowsThePointerActivatesTheFrameAndClearsTheHover)
{
    Screen s;
    ASSERT_EQ(s.manager.OnMouseMove({15, 15}), OB_OK);
    layer::RectHitLayer cover;
    cover.SetRect(0, 0, 100, 100);
    widget::TrapHitTestListener trap(&s.p);
    cover.SetHitTestListener(&trap);
    s.p.GetLayer()->AddChild(&cover); // on top of the button
    s.journal.clear();

    const struct
    {
        Event event;
        Journal expected;
    } cases[] = {
        {Event::Move, {"b.over(0)", "p.childOver(0)", "f.childOver(0)"}},
        {Event::Down, {"f.activate"}},
        {Event::Up, {}},
        {Event::Wheel, {}},
        {Event::Drag, {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Send(s.manager, c.event, 15, 15), OB_OK);
        EXPECT_EQ(s.journal, c.expected) << static_cast<int>(c.event);
        s.journal.clear();
    }
    EXPECT_EQ(s.frame.GetHoverWidget(), nullptr);
    s.p.GetLayer()->RemoveChild(&cover);
}

} // namespace
