#include "Core/Widget/Widget.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/JournalFrame.h"
#include "Tests/Support/JournalWidget.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using test::Journal;
using test::JournalFrame;
using test::JournalWidget;

constexpr OBResultEnum kError = OB_FAIL; // a listener's error

/// A layer that counts its destruction.
class CountedLayer : public layer::Layer
{
public:
    explicit CountedLayer(int& deleted) : mDeleted(deleted) {}
    ~CountedLayer() override { ++mDeleted; }

private:
    int& mDeleted;
};

/// A widget that counts its destruction.
class CountedWidget : public JournalWidget
{
public:
    CountedWidget(std::string name, Journal& journal, int& deleted)
        : JournalWidget(std::move(name), journal), mDeleted(deleted)
    {
    }
    ~CountedWidget() override { ++mDeleted; }

private:
    int& mDeleted;
};

/// parent with the children a and b; a has the child a1.
struct Tree
{
    Tree()
    {
        parent.AttachChild(&a);
        parent.AttachChild(&b);
        a.AttachChild(&a1);
        journal.clear();
    }
    Journal journal;
    JournalWidget parent{"p", journal};
    JournalWidget a{"a", journal};
    JournalWidget b{"b", journal};
    JournalWidget a1{"a1", journal};
};

// ---------------------------------------------------------------------------------------------
// Disabled state

TEST(WidgetTest, DisablingPassesDownOnceAndOnlyChangesAreTold)
{
    Tree t;
    const struct
    {
        JournalWidget& widget;
        bool disabled;
        Journal expected;
    } steps[] = {
        {t.parent, true, {"a.disable(1)", "a1.disable(1)", "b.disable(1)"}},
        {t.parent, true, {}},
        {t.a, true, {}},                                     // a1 inherits already
        {t.parent, false, {"a.disable(0)", "b.disable(0)"}}, // a1 stays disabled through a
        {t.a, false, {"a1.disable(0)"}},
        {t.a1, true, {}}, // a widget's own listener is not told
    };
    for (const auto& step : steps)
    {
        t.journal.clear();
        EXPECT_EQ(step.widget.SetDisabled(step.disabled), OB_OK);
        EXPECT_EQ(t.journal, step.expected) << step.widget.Name() << " " << step.disabled;
    }
    EXPECT_TRUE(t.a1.IsDisabled());
    EXPECT_FALSE(t.a1.IsInheritedDisabled());
}

TEST(WidgetTest, MarkedWidgetsAreToldThroughTheMarkedOperation)
{
    Tree t;
    t.a.SetMarked(true);
    t.parent.SetDisabled(true);
    EXPECT_EQ(t.journal, (Journal{"a.disableMarked(1)", "a1.disable(1)", "b.disable(1)"}));
}

TEST(WidgetTest, AChildTakesItsParentsDisabledStateWhenAttachedAndDropsItWhenRemoved)
{
    Tree t;
    t.parent.SetDisabled(true);
    JournalWidget c("c", t.journal);
    JournalWidget c1("c1", t.journal);
    c.AttachChild(&c1);
    t.journal.clear();

    EXPECT_EQ(t.parent.AttachChild(&c), OB_OK);
    EXPECT_EQ(t.journal, (Journal{"c.disable(1)", "c1.disable(1)"}));
    t.journal.clear();
    EXPECT_EQ(t.parent.RemoveChild(&c), OB_OK);
    EXPECT_EQ(t.journal, (Journal{"c.disable(0)", "c1.disable(0)"}));
    EXPECT_FALSE(c1.IsDisabled());
}

TEST(WidgetTest, AFailingListenerStopsThePropagation)
{
    Tree t;
    t.a.Answer("disable", kError);
    EXPECT_EQ(t.parent.SetDisabled(true), kError);
    EXPECT_EQ(t.journal, (Journal{"a.disable(1)"}));
}

// ---------------------------------------------------------------------------------------------
// Attaching and removing

TEST(WidgetTest, AttachingIntoAShownFrameAttachesThenShowsTheWholeSubtreeParentsFirst)
{
    Journal journal;
    widget::FrameManager manager;
    JournalFrame frame("f", journal);
    ASSERT_EQ(manager.ShowFrame(&frame, false, false, false), OB_OK);
    JournalWidget c("c", journal);
    JournalWidget c1("c1", journal);
    JournalWidget c2("c2", journal);
    c.AttachChild(&c1);
    c.AttachChild(&c2);
    journal.clear();

    EXPECT_EQ(frame.AttachChild(&c), OB_OK);
    EXPECT_EQ(journal, (Journal{"c.attach", "c1.attach", "c2.attach", "c.show", "c1.show", "c2.show"}));
    EXPECT_EQ(c2.GetFrame(), &frame);
    EXPECT_EQ(c.GetLayer()->GetParent(), frame.GetLayer());
    EXPECT_EQ(c2.GetLayer()->GetParent(), c.GetLayer());

    journal.clear();
    EXPECT_EQ(frame.RemoveChild(&c), OB_OK);
    EXPECT_EQ(journal, (Journal{"c.hide", "c1.hide", "c2.hide", "c.detach", "c1.detach", "c2.detach"}));
    EXPECT_EQ(c.GetParent(), nullptr);
    EXPECT_EQ(c2.GetFrame(), nullptr);
    EXPECT_EQ(c.GetLayer()->GetParent(), nullptr);
    EXPECT_TRUE(frame.GetChildren().empty());
}

TEST(WidgetTest, AChildGoesUnderTheGivenParentLayer)
{
    Tree t;
    layer::Layer holder;
    t.a.GetLayer()->AddChild(&holder);
    JournalWidget c("c", t.journal);
    t.a.AttachChild(&c, &holder);
    EXPECT_EQ(c.GetLayer()->GetParent(), &holder);
    t.a.RemoveChild(&c);
    EXPECT_EQ(c.GetLayer()->GetParent(), nullptr);
}

TEST(WidgetTest, ADetachRefusedByTheChildKeepsItsFrameButTheRemovalGoesOn)
{
    Journal journal;
    JournalFrame frame("f", journal);
    JournalWidget c("c", journal);
    JournalWidget c1("c1", journal);
    c.AttachChild(&c1);
    frame.AttachChild(&c);
    c.Answer("detach", kError);
    journal.clear();

    EXPECT_EQ(frame.RemoveChild(&c), OB_OK);
    EXPECT_EQ(journal, (Journal{"c.detach"})); // the frame is not shown: no hide
    EXPECT_EQ(c.GetFrame(), &frame);
    EXPECT_EQ(c1.GetFrame(), &frame);
    EXPECT_EQ(c.GetParent(), nullptr);
    EXPECT_FALSE(frame.HasChild(&c));
}

TEST(WidgetTest, RemovingAWidgetThatIsNotAChildChangesNothingAndFails)
{
    Journal journal;
    JournalFrame frame("f", journal);
    JournalWidget other("other", journal);
    JournalWidget stranger("s", journal);
    frame.SetDisabled(true);
    other.SetDisabled(true);
    other.AttachChild(&stranger);
    journal.clear();
    test::LogCapture log;

    EXPECT_EQ(frame.RemoveChild(&stranger), OB_FAIL);
    EXPECT_TRUE(journal.empty()); // no hide, detach or enabling on a widget that is not a child
    EXPECT_TRUE(stranger.IsInheritedDisabled());
    EXPECT_EQ(stranger.GetParent(), &other);
    EXPECT_EQ(stranger.GetLayer()->GetParent(), other.GetLayer());
    EXPECT_TRUE(log.Mentions(L"not a child"));
}

TEST(WidgetTest, AttachingMovesAChildFromItsFormerParentAndRefusesCycles)
{
    Tree t;
    test::LogCapture log;
    EXPECT_EQ(t.b.AttachChild(&t.a1), OB_OK);
    EXPECT_FALSE(t.a.HasChild(&t.a1));
    EXPECT_EQ(t.a1.GetParent(), &t.b);
    EXPECT_EQ(t.a1.GetLayer()->GetParent(), t.b.GetLayer());

    EXPECT_EQ(t.b.AttachChild(&t.parent), OB_FAIL);
    EXPECT_EQ(t.b.AttachChild(&t.b), OB_FAIL);
    EXPECT_EQ(t.b.AttachChild(nullptr), OB_FAIL);
    EXPECT_EQ(t.parent.GetParent(), nullptr);
}

TEST(WidgetTest, AWidgetDestroyedWhileAttachedLeavesItsParentWithoutCallingAnyone)
{
    Journal journal;
    JournalWidget parent("p", journal);
    auto child = std::make_unique<JournalWidget>("c", journal);
    JournalWidget grandchild("g", journal);
    parent.AttachChild(child.get());
    child->AttachChild(&grandchild);
    journal.clear();

    child.reset();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_TRUE(parent.GetLayer()->GetChildren().empty());
    EXPECT_EQ(grandchild.GetParent(), nullptr);
    EXPECT_EQ(grandchild.GetLayer()->GetParent(), nullptr);
}

TEST(WidgetTest, AnOwnedLayerIsDetachedAndDeletedWhenReplacedOrWithItsWidget)
{
    int deleted = 0;
    layer::Layer holder;
    auto widget = std::make_unique<widget::Widget>();
    auto* first = new CountedLayer(deleted);
    widget->SetLayer(first, true, false);
    holder.AddChild(first);

    widget->SetLayer(first, true, false); // the same layer again stays
    EXPECT_EQ(deleted, 0);
    widget->SetLayer(new CountedLayer(deleted), true, false);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(holder.GetChildren().empty());

    holder.AddChild(widget->GetLayer());
    widget.reset();
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(holder.GetChildren().empty());

    CountedLayer borrowed(deleted);
    widget::Widget user;
    user.SetLayer(&borrowed, false, false);
    user.SetLayer(nullptr, false, false);
    EXPECT_EQ(deleted, 2);
}

TEST(WidgetTest, RemoveAllChildrenDeletesTheSubtreeOnlyWhenAskedAndOrphansTheRest)
{
    Journal journal;
    int deleted = 0;
    JournalWidget parent("p", journal);
    auto* a = new CountedWidget("a", journal, deleted);
    auto* a1 = new CountedWidget("a1", journal, deleted);
    auto* b = new CountedWidget("b", journal, deleted);
    parent.AttachChild(a);
    parent.AttachChild(b);
    a->AttachChild(a1);

    parent.RemoveAllChildren(true, true);
    EXPECT_EQ(deleted, 3);
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_TRUE(parent.GetLayer()->GetChildren().empty());

    JournalWidget kept("k", journal);
    parent.AttachChild(&kept);
    parent.RemoveAllChildren(false, false);
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_EQ(kept.GetParent(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Update and drawing

TEST(WidgetTest, UpdateRunsTheListenerThenTheChildrenInOrderAndStopsAtAnError)
{
    Tree t;
    EXPECT_EQ(t.parent.Update(0.1f), OB_OK);
    EXPECT_EQ(t.journal, (Journal{"p.update", "a.update", "a1.update", "b.update"}));
    t.journal.clear();
    t.a1.Answer("update", kError);
    EXPECT_EQ(t.parent.Update(0.1f), kError);
    EXPECT_EQ(t.journal, (Journal{"p.update", "a.update", "a1.update"}));
}

TEST(WidgetTest, DrawHooksCallTheListenersOverridesAroundTheSubtree)
{
    Tree t;
    ASSERT_EQ(t.parent.GetLayer()->Draw(nullptr), OB_OK);
    EXPECT_EQ(t.journal, (Journal{"p.preDraw", "a.preDraw", "a1.preDraw", "a1.postDraw", "a.postDraw", "b.preDraw",
                                  "b.postDraw", "p.postDraw"}));

    t.journal.clear();
    t.a.SetListener(&t.a, false);   // no hooks for a
    t.b.SetListener(nullptr, true); // no listener: no hooks
    ASSERT_EQ(t.parent.GetLayer()->Draw(nullptr), OB_OK);
    EXPECT_EQ(t.journal, (Journal{"p.preDraw", "a1.preDraw", "a1.postDraw", "p.postDraw"}));
}

} // namespace
