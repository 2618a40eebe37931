#include "Core/Math/BoundingBox.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using math::BoundingBox;
using math::Vector3;

void ExpectExactly(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

BoundingBox Box(const Vector3& min, const Vector3& max)
{
    BoundingBox box;
    box.min = min;
    box.max = max;
    return box;
}

TEST(BoundingBoxTest, EmptyBoxTakesExactlyWhatIsAdded)
{
    const float largest = std::numeric_limits<float>::max();
    BoundingBox box;
    ExpectExactly(box.min, {largest, largest, largest});
    ExpectExactly(box.max, {-largest, -largest, -largest});

    box.Extend({1, -2, 3});
    ExpectExactly(box.min, {1, -2, 3});
    ExpectExactly(box.max, {1, -2, 3});

    box.SetEmpty();
    box.Merge(Box({-1, -1, -1}, {2, 2, 2}));
    ExpectExactly(box.min, {-1, -1, -1});
    ExpectExactly(box.max, {2, 2, 2});

    box.Merge(BoundingBox());
    ExpectExactly(box.min, {-1, -1, -1});
    ExpectExactly(box.max, {2, 2, 2});
}

TEST(BoundingBoxTest, ExtendAndMergeGrowPerComponent)
{
    BoundingBox box = Box({0, 0, 0}, {1, 1, 1});
    box.Extend({-5, 0.5f, 4});
    ExpectExactly(box.min, {-5, 0, 0});
    ExpectExactly(box.max, {1, 1, 4});

    box.Merge(Box({-1, -7, 2}, {0, 3, 3}));
    ExpectExactly(box.min, {-5, -7, 0});
    ExpectExactly(box.max, {1, 3, 4});
}

TEST(BoundingBoxTest, CornersWalkBottomThenTopFace)
{
    const BoundingBox box = Box({1, 2, 3}, {4, 5, 6});
    struct Case
    {
        int index;
        Vector3 corner;
    };
    const Case cases[] = {
        {0, {1, 2, 3}}, {1, {1, 2, 6}}, {2, {4, 2, 6}}, {3, {4, 2, 3}}, {4, {1, 5, 3}},
        {5, {1, 5, 6}}, {6, {4, 5, 6}}, {7, {4, 5, 3}}, {8, {0, 0, 0}}, {-1, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        ExpectExactly(box.GetCorner(c.index), c.corner);
    }
}

} // namespace
