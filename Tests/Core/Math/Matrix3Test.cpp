#include "Core/Math/Matrix3.h"

#include <gtest/gtest.h>

namespace
{

math::Matrix3 Make(std::initializer_list<float> values)
{
    math::Matrix3 result(false);
    int i = 0;
    for (float v : values)
        result.m[i++] = v;
    return result;
}

TEST(Matrix3Test, MultiplyIsRowByColumnAndAllowsAliasing)
{
    const math::Matrix3 a = Make({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const math::Matrix3 b = Make({9, 8, 7, 6, 5, 4, 3, 2, 1});
    const float expected[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};

    math::Matrix3 out(false);
    math::Matrix3::Multiply(a, b, out);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(out.m[i], expected[i]) << i;

    math::Matrix3 left = a;
    math::Matrix3::Multiply(left, b, left);
    math::Matrix3 right = b;
    math::Matrix3::Multiply(a, right, right);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(left.m[i], expected[i]) << i;
        EXPECT_EQ(right.m[i], expected[i]) << i;
    }
}

} // namespace
