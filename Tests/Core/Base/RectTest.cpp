#include "Core/Base/Rect.h"

#include <gtest/gtest.h>

namespace
{

using base::Rect;

TEST(RectTest, UnionCoversBoth)
{
    struct Case
    {
        const char* name;
        Rect a;
        Rect b;
        Rect expected;
    };
    const Case cases[] = {
        {"disjoint", {0, 0, 10, 10}, {20, 30, 5, 5}, {0, 0, 25, 35}},
        {"overlapping", {5, 5, 10, 10}, {0, 8, 10, 20}, {0, 5, 15, 23}},
        {"contained", {0, 0, 100, 100}, {10, 10, 5, 5}, {0, 0, 100, 100}},
        {"negative origin", {-10, -20, 5, 5}, {0, 0, 10, 10}, {-10, -20, 20, 30}},
        {"order does not matter", {20, 30, 5, 5}, {0, 0, 10, 10}, {0, 0, 25, 35}},
    };
    for (const Case& c : cases)
    {
        Rect out;
        Rect::Union(c.a, c.b, out);
        EXPECT_EQ(out.x, c.expected.x) << c.name;
        EXPECT_EQ(out.y, c.expected.y) << c.name;
        EXPECT_EQ(out.w, c.expected.w) << c.name;
        EXPECT_EQ(out.h, c.expected.h) << c.name;

        Rect aliased = c.a; // the usual growing call: bounds := bounds ∪ item
        Rect::Union(aliased, c.b, aliased);
        EXPECT_EQ(aliased.w, c.expected.w) << c.name;
        EXPECT_EQ(aliased.h, c.expected.h) << c.name;
    }
}

} // namespace
