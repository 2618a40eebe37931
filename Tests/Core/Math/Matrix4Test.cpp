#include "Core/Math/Matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

using math::Matrix4;
using math::Vector3;

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

/// A matrix whose element i is start + i, so every element is distinct.
Matrix4 Counting(float start)
{
    Matrix4 result(false);
    for (int i = 0; i < 16; ++i)
        result.m[i] = start + static_cast<float>(i);
    return result;
}

Matrix4 Translation(float x, float y, float z)
{
    Matrix4 result;
    result.SetTranslation({x, y, z});
    return result;
}

Matrix4 Scaling(float x, float y, float z)
{
    Matrix4 result;
    result.SetScale({x, y, z});
    return result;
}

/// The rotation about one axis, row-vector convention, written out by hand.
Matrix4 AxisRotation(int axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Matrix4 result;
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    result.m[i * 4 + i] = c;
    result.m[i * 4 + j] = s;
    result.m[j * 4 + i] = -s;
    result.m[j * 4 + j] = c;
    return result;
}

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Matrix4Test, ConstructsIdentityOrZero)
{
    const Matrix4 identity;
    const Matrix4 zero(false);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(identity.m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
        EXPECT_EQ(zero.m[i], 0.0f) << i;
    }
}

TEST(Matrix4Test, MultiplyAppliesLeftOperandFirst)
{
    // Row vectors: p · (T × S) translates, then scales.
    const Matrix4 translate = Translation(1, 0, 0);
    const Matrix4 scale = Scaling(2, 2, 2);
    Vector3 p(1, 0, 0);
    (translate * scale).TransformPoint(p);
    EXPECT_EQ(p.x, 4.0f);
    p = Vector3(1, 0, 0);
    (scale * translate).TransformPoint(p);
    EXPECT_EQ(p.x, 3.0f);
}

TEST(Matrix4Test, MultiplyFormsAgreeAndAllowAliasing)
{
    const Matrix4 a = Counting(1);
    const Matrix4 b = Counting(-7);
    Matrix4 expected(false);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                expected.m[row * 4 + column] += a.m[row * 4 + k] * b.m[k * 4 + column];

    Matrix4 multiplied(false);
    Matrix4::Multiply(a, b, multiplied);
    Matrix4 aliased = a;
    Matrix4::Multiply(aliased, b, aliased);
    Matrix4 assigned = a;
    assigned *= b;
    const Matrix4 product = a * b;
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(multiplied.m[i], expected.m[i]) << i;
        EXPECT_EQ(aliased.m[i], expected.m[i]) << i;
        EXPECT_EQ(assigned.m[i], expected.m[i]) << i;
        EXPECT_EQ(product.m[i], expected.m[i]) << i;
    }
}

TEST(Matrix4Test, SetRotationIsRollThenPitchThenYaw)
{
    const Vector3 angles[] = {
        {0.3f, 0.5f, 0.7f}, {kHalfPi, 0, 0}, {0, kHalfPi, 0}, {0, 0, kHalfPi}, {-1.2f, 2.5f, -0.4f}};
    for (const Vector3& v : angles)
    {
        const Matrix4 expected = AxisRotation(2, v.z) * AxisRotation(0, v.x) * AxisRotation(1, v.y);
        Matrix4 rotation = Counting(100);
        rotation.SetRotation(v);
        for (int i = 0; i < 16; ++i)
        {
            if (i % 4 == 3 || i >= 12)
                EXPECT_EQ(rotation.m[i], 100.0f + static_cast<float>(i)) << "untouched element " << i;
            else
                EXPECT_NEAR(rotation.m[i], expected.m[i], 1e-6f) << "element " << i;
        }
    }
}

TEST(Matrix4Test, SetRotationTurnsAxesAtQuarterTurns)
{
    struct Case
    {
        Vector3 angles;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, kHalfPi}, {1, 0, 0}, {0, 1, 0}},       // roll
        {{kHalfPi, 0, 0}, {0, 1, 0}, {0, 0, 1}},       // pitch
        {{0, kHalfPi, 0}, {0, 0, 1}, {1, 0, 0}},       // yaw
        {{kHalfPi, kHalfPi, 0}, {0, 1, 0}, {1, 0, 0}}, // pitch, then yaw
    };
    for (const Case& c : cases)
    {
        Matrix4 rotation;
        rotation.SetRotation(c.angles);
        Vector3 p = c.in;
        rotation.TransformPoint(p);
        ExpectNear(p, c.out);
    }
}

TEST(Matrix4Test, ScaleReachesTranslationRow)
{
    Matrix4 m = Translation(1, 2, 3);
    m.Scale({2, 3, 4});
    EXPECT_EQ(m.m[0], 2.0f);
    EXPECT_EQ(m.m[5], 3.0f);
    EXPECT_EQ(m.m[10], 4.0f);
    EXPECT_EQ(m.m[12], 2.0f);
    EXPECT_EQ(m.m[13], 6.0f);
    EXPECT_EQ(m.m[14], 12.0f);
    EXPECT_EQ(m.m[15], 1.0f);

    Matrix4 set = Counting(0);
    set.SetScale({-1, -2, -3});
    const Matrix4 original = Counting(0);
    for (int i = 0; i < 16; ++i)
    {
        const float expected = i == 0 ? -1.0f : i == 5 ? -2.0f : i == 10 ? -3.0f : original.m[i];
        EXPECT_EQ(set.m[i], expected) << i;
    }
}

TEST(Matrix4Test, TranslateAddsToTranslationRow)
{
    Matrix4 m = Scaling(2, 2, 2);
    m.SetTranslation({1, 2, 3});
    m.Translate({10, 20, 30});
    Vector3 p(1, 1, 1);
    m.TransformPoint(p);
    ExpectNear(p, {13, 24, 35});
}

TEST(Matrix4Test, MultiplyRotationKeepsLastColumnAndRotatesTranslation)
{
    const Matrix4 a = Counting(1);
    Matrix4 r;
    r.SetRotation({0.3f, -0.8f, 1.1f});
    r.SetTranslation({50, 60, 70});
    r.m[15] = 9.0f;

    Matrix4 upper = r; // the rotation part alone
    upper.SetTranslation({0, 0, 0});
    upper.m[15] = 1.0f;
    const Matrix4 full = a * upper;

    Matrix4 out(false);
    Matrix4::MultiplyRotation(a, r, out);
    Matrix4 aliased = a;
    Matrix4::MultiplyRotation(aliased, r, aliased);
    for (int i = 0; i < 16; ++i)
    {
        const float expected = (i % 4 == 3) ? a.m[i] : full.m[i];
        EXPECT_NEAR(out.m[i], expected, 1e-4f) << i;
        EXPECT_EQ(aliased.m[i], out.m[i]) << i;
    }
}

TEST(Matrix4Test, RotateAppendsAfterTranslation)
{
    Matrix4 m = Translation(1, 0, 0);
    m.Rotate({0, 0, kHalfPi});
    Vector3 p(0, 0, 0);
    m.TransformPoint(p);
    ExpectNear(p, {0, 1, 0});
}

TEST(Matrix4Test, TransformPointUsesRowVectors)
{
    Matrix4 m(false);
    m.m[4] = 2.0f;  // y feeds x
    m.m[9] = 3.0f;  // z feeds y
    m.m[2] = 5.0f;  // x feeds z
    m.m[3] = 7.0f;  // projective column: ignored
    m.m[12] = 0.5f; // translation x
    const Vector3 src(1, 10, 100);
    Vector3 dst;
    m.TransformPointTo(src, dst);
    ExpectNear(dst, {20.5f, 300, 5});
    Vector3 inPlace = src;
    m.TransformPoint(inPlace);
    ExpectNear(inPlace, dst);
}

} // namespace
