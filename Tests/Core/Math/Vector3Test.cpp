#include "Core/Math/Vector3.h"

#include <gtest/gtest.h>

namespace
{

using math::Vector3;

void ExpectExactly(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST(Vector3Test, EqualityToleratesTwoTenThousandths)
{
    struct Case
    {
        Vector3 a;
        Vector3 b;
        bool equal;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0.0002f, 0, 0}, true},
        {{0, 0, 0}, {0, -0.0002f, 0}, true},
        {{0, 0, 0}, {0.0002f, 0.0002f, -0.0002f}, true},
        {{0, 0, 0}, {0.00021f, 0, 0}, false},
        {{0, 0, 0}, {0, 0, -0.00021f}, false},
        {{1, 2, 3}, {1, 2, 3.001f}, false},
        {{100, 0, 0}, {100.0001f, 0, 0}, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << ", " << c.b.y << ", " << c.b.z;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.b.x << ", " << c.b.y << ", " << c.b.z;
        EXPECT_EQ(c.b == c.a, c.equal) << "symmetric";
    }
}

TEST(Vector3Test, Arithmetic)
{
    const Vector3 a(1, 2, 3);
    const Vector3 b(4, -5, 6);
    ExpectExactly(a + b, {5, -3, 9});
    ExpectExactly(a - b, {-3, 7, -3});
    ExpectExactly(a * 2.0f, {2, 4, 6});

    Vector3 v = a;
    v += b;
    v -= Vector3(1, 1, 1);
    v *= 0.5f;
    ExpectExactly(v, {2, -2, 4});
    v /= 4.0f;
    ExpectExactly(v, {0.5f, -0.5f, 1});
}

TEST(Vector3Test, DivisionByZeroLeavesVectorUnchanged)
{
    Vector3 v(1, -2, 3);
    v /= 0.0f;
    ExpectExactly(v, {1, -2, 3});
    v /= -0.0f;
    ExpectExactly(v, {1, -2, 3});
}

TEST(Vector3Test, LengthAndNormalize)
{
    EXPECT_EQ(Vector3(2, 3, 6).Length(), 7.0f);

    Vector3 v(0, 3, -4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 0.6f);
    EXPECT_FLOAT_EQ(v.z, -0.8f);
    EXPECT_FLOAT_EQ(v.Length(), 1.0f);

    Vector3 zero;
    zero.Normalize();
    ExpectExactly(zero, {0, 0, 0});
}

} // namespace
