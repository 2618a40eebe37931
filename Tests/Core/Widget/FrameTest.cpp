#include "Core/Layer/RectHitLayer.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/JournalFrame.h"
#include "Tests/Support/JournalWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using test::Journal;
using test::JournalFrame;
using test::JournalWidget;

constexpr OBResultEnum kError = OB_FAIL; // a listener's error

/// A frame "f" holding a → a1 → a11, a → a2, and b.
struct Tree
{
    Tree()
    {
        frame.AttachChild(&a);
        frame.AttachChild(&b);
        a.AttachChild(&a1);
        a.AttachChild(&a2);
        a1.AttachChild(&a11);
        journal.clear();
    }
    JournalWidget* Named(const std::string& name)
    {
        for (JournalWidget* widget : {&a, &a1, &a11, &a2, &b})
        {
            if (widget->Name() == name)
                return widget;
        }
        return nullptr;
    }
    Journal journal;
    JournalFrame frame{"f", journal};
    JournalWidget a{"a", journal};
    JournalWidget a1{"a1", journal};
    JournalWidget a11{"a11", journal};
    JournalWidget a2{"a2", journal};
    JournalWidget b{"b", journal};
};

TEST(FrameTest, TheHoverMovesAcrossTheTreeTellingOnlyTheWidgetsBelowTheSharedAncestors)
{
    const struct
    {
        const char* from;
        const char* to;
        Journal expected;
    } cases[] = {
        {"", "a11", {"a11.over(1)", "a1.childOver(1)", "a.childOver(1)", "f.childOver(1)"}},
        {"a11", "a2", {"a11.over(0)", "a1.childOver(0)", "a2.over(1)"}},
        {"a11", "a1", {"a11.over(0)", "a1.childOver(0)", "a1.over(1)"}},
        {"a1", "a11", {"a1.over(0)", "a11.over(1)", "a1.childOver(1)"}},
        {"a11", "b", {"a11.over(0)", "a1.childOver(0)", "a.childOver(0)", "b.over(1)"}},
        {"a11", "", {"a11.over(0)", "a1.childOver(0)", "a.childOver(0)", "f.childOver(0)"}},
        {"a2", "a2", {}},
    };
    for (const auto& c : cases)
    {
        Tree t;
        t.frame.SetHoverWidget(t.Named(c.from));
        t.journal.clear();
        EXPECT_EQ(t.frame.SetHoverWidget(t.Named(c.to)), OB_OK);
        EXPECT_EQ(t.journal, c.expected) << c.from << " -> " << c.to;
        EXPECT_EQ(t.frame.GetHoverWidget(), t.Named(c.to));
    }
}

TEST(FrameTest, HoverFlagsFollowTheWidgetAndItsAncestors)
{
    Tree t;
    t.frame.SetHoverWidget(&t.a11);
    EXPECT_TRUE(t.a11.IsHovered());
    EXPECT_TRUE(t.a.IsChildHovered());
    EXPECT_FALSE(t.a.IsHovered());
    t.frame.SetHoverWidget(&t.a2);
    EXPECT_FALSE(t.a11.IsHovered());
    EXPECT_FALSE(t.a1.IsChildHovered());
    EXPECT_TRUE(t.a.IsChildHovered());
}

TEST(FrameTest, AnErrorOfTheLeavingWidgetStopsTheHoverWhereItIs)
{
    Tree t;
    t.frame.SetHoverWidget(&t.a11);
    t.a11.Answer("over", kError);
    t.journal.clear();
    EXPECT_EQ(t.frame.SetHoverWidget(&t.b), kError);
    EXPECT_EQ(t.journal, (Journal{"a11.over(0)"}));
    EXPECT_EQ(t.frame.GetHoverWidget(), &t.a11);
}

TEST(FrameTest, HoverChainsHaveNoDepthLimit)
{
    // Deeper than any fixed table of ancestors: 300 levels, and two leaves at the bottom.
    constexpr int kDepth = 300;
    Journal journal;
    JournalFrame frame("f", journal);
    std::vector<std::unique_ptr<JournalWidget>> chain;
    widget::Widget* parent = &frame;
    for (int i = 0; i < kDepth; ++i)
    {
        std::string name = std::to_string(i); // (GCC 12 warns wrongly about "w" + to_string)
        name.insert(0, 1, 'w');
        chain.push_back(std::make_unique<JournalWidget>(name, journal));
        parent->AttachChild(chain.back().get());
        parent = chain.back().get();
    }
    JournalWidget left("left", journal);
    JournalWidget right("right", journal);
    parent->AttachChild(&left);
    parent->AttachChild(&right);
    journal.clear();

    ASSERT_EQ(frame.SetHoverWidget(&left), OB_OK);
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(kDepth + 2)); // left, 300 ancestors, the frame
    EXPECT_EQ(journal.back(), "f.childOver(1)");
    EXPECT_TRUE(chain.front()->IsChildHovered());

    journal.clear();
    ASSERT_EQ(frame.SetHoverWidget(&right), OB_OK);
    EXPECT_EQ(journal, (Journal{"left.over(0)", "right.over(1)"}));

    // Leaving the chain from its bottom tells every level once.
    journal.clear();
    ASSERT_EQ(frame.SetHoverWidget(nullptr), OB_OK);
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(kDepth + 2));
    EXPECT_FALSE(chain.front()->IsChildHovered());
}

TEST(FrameTest, ActivationIsToldOnlyOnAChange)
{
    Journal journal;
    JournalFrame frame("f", journal);
    EXPECT_EQ(frame.SetActive(true), OB_OK);
    EXPECT_EQ(frame.SetActive(true), OB_OK);
    EXPECT_EQ(frame.SetActive(false), OB_OK);
    EXPECT_EQ(journal, (Journal{"f.activate", "f.deactivate"}));
}

TEST(FrameTest, KeysGoToTheFramesOwnListener)
{
    Journal journal;
    JournalFrame frame("f", journal);
    widget::Frame& asFrame = frame; // the frame's operations, not its listener part's
    EXPECT_EQ(asFrame.OnKeyDown(65), OB_OK);
    EXPECT_EQ(asFrame.OnKeyUp(65), OB_OK);
    EXPECT_EQ(asFrame.OnChar(u'a'), OB_OK);
    EXPECT_EQ(journal, (Journal{"f.keyDown(65)", "f.keyUp(65)", "f.char(97)"}));

    widget::Frame bare;
    EXPECT_EQ(bare.OnKeyDown(65), OB_OK);
}

TEST(FrameTest, TheHitRectangleCatchesThePointerOnceSet)
{
    Journal journal;
    widget::FrameManager manager;
    JournalFrame board("board", journal);
    board.GetHitRectLayer()->SetHitTestListener(&board);
    manager.ShowFrame(&board, false, false, false);
    journal.clear();

    manager.OnMouseDown({10, 10}, 1); // an empty rectangle catches nothing
    board.SetHitRect(0, 0, 50, 40);
    manager.OnMouseDown({10, 10}, 1);
    manager.OnMouseDown({50, 10}, 1); // the right edge is outside
    EXPECT_EQ(journal, (Journal{"board.activate", "board.press(10,10)", "board.deactivate"}));
    float x, y, w, h;
    board.GetHitRect(x, y, w, h);
    EXPECT_EQ(std::vector<float>({x, y, w, h}), std::vector<float>({0, 0, 50, 40}));
}

TEST(FrameTest, AWidgetLeavingTheFrameTakesTheHoverAndTheCaptureWithIt)
{
    Journal journal;
    widget::FrameManager manager;
    JournalFrame frame("f", journal);
    JournalWidget a("a", journal);
    JournalWidget a1("a1", journal);
    frame.AttachChild(&a);
    a.AttachChild(&a1);
    manager.ShowFrame(&frame, false, false, false);
    frame.SetHoverWidget(&a1);
    widget::MouseCapture capture;
    capture.Set(&a1, a1.GetLayer(), {0, 0, 0}, true);
    manager.SetCapture(capture);
    journal.clear();

    EXPECT_EQ(frame.RemoveChild(&a), OB_OK);
    EXPECT_EQ(journal, (Journal{"a1.over(0)", "a.childOver(0)", "f.childOver(0)", "a.hide", "a1.hide", "a.detach",
                                "a1.detach"}));
    EXPECT_EQ(frame.GetHoverWidget(), nullptr);
    EXPECT_TRUE(manager.GetCapture().IsEmpty());
    EXPECT_FALSE(a1.IsCaptured());
}

TEST(FrameTest, AWidgetDestroyedInTheFrameDropsTheHoverAndTheCaptureQuietly)
{
    Journal journal;
    widget::FrameManager manager;
    JournalFrame frame("f", journal);
    auto a = std::make_unique<JournalWidget>("a", journal);
    frame.AttachChild(a.get());
    manager.ShowFrame(&frame, false, false, false);
    frame.SetHoverWidget(a.get());
    widget::MouseCapture capture;
    capture.Set(a.get(), a->GetLayer(), {0, 0, 0}, true);
    manager.SetCapture(capture);
    journal.clear();

    a.reset();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(frame.GetHoverWidget(), nullptr);
    EXPECT_TRUE(manager.GetCapture().IsEmpty());
    // Nothing reaches the deleted widget afterwards.
    EXPECT_EQ(manager.OnMouseMove({1, 1}), OB_OK);
    EXPECT_EQ(frame.SetHoverWidget(nullptr), OB_OK);
}

} // namespace
