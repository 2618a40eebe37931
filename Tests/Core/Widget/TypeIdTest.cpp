#include "Core/Widget/TypeId.h"
#include "Core/Widget/Frame.h"

#include <gtest/gtest.h>

namespace
{

using widget::TypeId;

/// A small hierarchy of ids, derived in this order from a root of their own.
struct Hierarchy
{
    TypeId root;
    TypeId first{root};       // 1
    TypeId second{root};      // 2
    TypeId secondA{second};   // 0x102
    TypeId secondB{second};   // 0x202
    TypeId secondAA{secondA}; // 0x10102
    TypeId level4{secondAA};  // 0x0110102
    TypeId level5{level4};    // no byte left: 0
};

TEST(TypeIdTest, EachDerivationTakesTheNextOrdinalInTheByteOfItsDepth)
{
    Hierarchy h;
    const struct
    {
        const TypeId& id;
        std::uint32_t value;
        int depth;
    } cases[] = {
        {h.root, 0, 0},        {h.first, 1, 1},          {h.second, 2, 1},         {h.secondA, 0x102, 2},
        {h.secondB, 0x202, 2}, {h.secondAA, 0x10102, 3}, {h.level4, 0x1010102, 4}, {h.level5, 0, 5},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.id.GetId(), c.value) << std::hex << c.value;
        EXPECT_EQ(c.id.GetDepth(), c.depth) << std::hex << c.value;
    }
}

TEST(TypeIdTest, IsKindOfFollowsTheDerivation)
{
    Hierarchy h;
    const struct
    {
        const TypeId& id;
        const TypeId& of;
        bool expected;
        const char* what;
    } cases[] = {
        {h.secondA, h.second, true, "child of its parent"},
        {h.secondA, h.root, true, "child of the root"},
        {h.secondA, h.first, false, "child of its parent's sibling"},
        {h.secondA, h.secondA, true, "itself"},
        {h.secondA, h.secondB, false, "sibling"},
        {h.second, h.secondA, false, "parent of its child"},
        {h.root, h.root, true, "root of itself"},
        {h.secondAA, h.second, true, "grandchild of its grandparent"},
        {h.level4, h.secondAA, true, "fourth level of its parent"},
        {h.level4, h.secondA, true, "fourth level of its grandparent"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id.IsKindOf(c.of), c.expected) << c.what;
}

TEST(TypeIdTest, FrameIsAKindOfWidgetAndNotTheOtherWayRound)
{
    widget::Frame frame;
    widget::Widget widget;
    EXPECT_TRUE(frame.GetTypeId().IsKindOf(widget.GetTypeId()));
    EXPECT_FALSE(widget.GetTypeId().IsKindOf(frame.GetTypeId()));
    EXPECT_EQ(widget.GetTypeId().GetDepth(), 0);
    EXPECT_EQ(frame.GetTypeId().GetDepth(), 1);
}

} // namespace
