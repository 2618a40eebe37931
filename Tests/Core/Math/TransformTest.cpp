#include "Core/Math/Transform.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace
{

using math::Matrix4;
using math::Transform;
using math::Vector3;

constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;

/// One operation on a transform, for tables of sequences.
struct Op
{
    enum Kind
    {
        Translate,
        Rotate,
        Scale,
        Build ///< reads the matrix between operations
    };
    Kind kind;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

void Apply(Transform& transform, const std::vector<Op>& ops)
{
    for (const Op& op : ops)
    {
        // clang-format off
        switch (op.kind)
        {
        case Op::Translate: transform.Translate(op.x, op.y, op.z); break;
        case Op::Rotate: transform.Rotate(op.x, op.y, op.z); break;
        case Op::Scale: transform.Scale(op.x, op.y, op.z); break;
        case Op::Build: transform.GetMatrix(); break;
        }
        // clang-format on
    }
}

Transform Built(const std::vector<Op>& ops)
{
    Transform transform;
    Apply(transform, ops);
    return transform;
}

/// A matrix written as its three rows of the upper 3×3 and its translation row.
Matrix4 Rows(const Vector3& r0, const Vector3& r1, const Vector3& r2, const Vector3& t)
{
    Matrix4 result;
    const Vector3* rows[] = {&r0, &r1, &r2, &t};
    for (int row = 0; row < 4; ++row)
    {
        result.m[row * 4 + 0] = rows[row]->x;
        result.m[row * 4 + 1] = rows[row]->y;
        result.m[row * 4 + 2] = rows[row]->z;
    }
    return result;
}

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectNear(const Matrix4& actual, const Matrix4& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4f) << "element " << i;
}

Vector3 Through(const Transform& transform, const Vector3& in)
{
    Vector3 out;
    transform.TransformPoint(in, out);
    return out;
}

// Quarter turns, row vectors: roll (z) takes x to y, pitch (x) takes y to z, yaw (y) takes z to x.
const Vector3 kX(1, 0, 0);
const Vector3 kY(0, 1, 0);
const Vector3 kZ(0, 0, 1);
const Vector3 kNone(0, 0, 0);

TEST(TransformTest, SequencesGiveTheirMatrixPointsAndMode)
{
    struct Case
    {
        std::string name;
        std::vector<Op> ops;
        Matrix4 matrix;
        bool general;
        Vector3 in;
        Vector3 out;
    };
    // clang-format off
    const Case cases[] = {
        {"fresh is the identity", {}, Matrix4(), false, {3, 4, 5}, {3, 4, 5}},
        {"translations add up",
         {{Op::Translate, 2, 3, 4}, {Op::Translate, 1, 1, 1}},
         Rows(kX, kY, kZ, {3, 4, 5}), false, {1, 0, 0}, {4, 4, 5}},
        {"translation after a scale is not scaled",
         {{Op::Scale, 2, 3, 4}, {Op::Translate, 1, 1, 1}},
         Rows({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 1, 1}), false, {1, 1, 1}, {3, 4, 5}},
        {"translation before a scale is scaled",
         {{Op::Translate, 1, 2, 3}, {Op::Scale, 2, 2, 2}},
         Rows({2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {2, 4, 6}), false, {1, 1, 1}, {4, 6, 8}},
        {"scales multiply", {{Op::Scale, 2, 3, 4}, {Op::Scale, 0.5f, 2, 1}},
         Rows({1, 0, 0}, {0, 6, 0}, {0, 0, 4}, kNone), false, {1, 1, 1}, {1, 6, 4}},
        {"translation before a rotation turns with it, after it does not",
         {{Op::Translate, 10, 0, 0}, {Op::Rotate, 0, 0, kQuarter}, {Op::Translate, 0, 0, 5}},
         Rows(kY, {-1, 0, 0}, kZ, {0, 10, 5}), false, {1, 0, 0}, {0, 11, 5}},
        {"pitch turns the pre-translation", {{Op::Translate, 0, 1, 0}, {Op::Rotate, kQuarter, 0, 0}},
         Rows(kX, kZ, {0, -1, 0}, kZ), false, {0, 1, 0}, {0, 0, 2}},
        {"second rotation goes general and keeps the order",
         {{Op::Rotate, kQuarter, 0, 0}, {Op::Rotate, 0, 0, kQuarter}},
         Rows(kY, kZ, kX, kNone), true, {1, 2, 3}, {3, 1, 2}},
        {"rotation after a scale goes general", {{Op::Scale, 2, 3, 4}, {Op::Rotate, 0, 0, kQuarter}},
         Rows({0, 2, 0}, {-3, 0, 0}, {0, 0, 4}, kNone), true, {1, 1, 1}, {-3, 2, 4}},
        {"scale after a rotation goes general", {{Op::Rotate, 0, 0, kQuarter}, {Op::Scale, 2, 3, 4}},
         Rows({0, 3, 0}, {-2, 0, 0}, {0, 0, 4}, kNone), true, {1, 1, 1}, {-2, 3, 4}},
        {"negative factor goes general", {{Op::Scale, -1, 1, 1}},
         Rows({-1, 0, 0}, kY, kZ, kNone), true, {3, 4, 5}, {-3, 4, 5}},
        {"scale after a post-translation scales it too",
         {{Op::Scale, 2, 2, 2}, {Op::Translate, 5, 0, 0}, {Op::Scale, 3, 1, 1}},
         Rows({6, 0, 0}, {0, 2, 0}, {0, 0, 2}, {15, 0, 0}), true, {1, 0, 0}, {21, 0, 0}},
        {"once general, a translation applies last",
         {{Op::Scale, -1, 1, 1}, {Op::Rotate, 0, 0, kQuarter}, {Op::Translate, 5, 6, 7}},
         Rows({0, -1, 0}, {-1, 0, 0}, kZ, {5, 6, 7}), true, {1, 0, 0}, {5, 5, 7}},
        {"once general, rotations and scales apply last",
         {{Op::Scale, -1, 1, 1}, {Op::Translate, 1, 0, 0}, {Op::Rotate, 0, kQuarter, 0}, {Op::Scale, 1, 1, 2}},
         Rows({0, 0, 2}, kY, kX, {0, 0, -2}), true, {1, 2, 3}, {3, 2, 0}},
        {"matrix read between operations",
         {{Op::Translate, 1, 0, 0}, {Op::Build}, {Op::Rotate, 0, 0, kQuarter}, {Op::Build},
          {Op::Rotate, kQuarter, 0, 0}},
         Rows(kZ, {-1, 0, 0}, {0, -1, 0}, kZ), true, {0, 1, 0}, {-1, 0, 1}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Transform transform = Built(c.ops);
        EXPECT_EQ(transform.IsGeneral(), c.general);
        ExpectNear(Through(transform, c.in), c.out); // before the matrix is asked for
        ExpectNear(transform.GetMatrix(), c.matrix);
        Vector3 viaMatrix;
        transform.GetMatrix().TransformPointTo(c.in, viaMatrix);
        ExpectNear(viaMatrix, c.out);
    }
}

TEST(TransformTest, TranslationGoesBeforeOrAfterTheScale)
{
    Transform transform;
    transform.Translate(1, 2, 3);
    transform.Scale(2, 2, 2);
    transform.Translate(4, 5, 6);
    EXPECT_FALSE(transform.IsGeneral());
    EXPECT_TRUE(transform.IsScaled());
    EXPECT_EQ(transform.GetPreTranslation(), Vector3(1, 2, 3));
    EXPECT_EQ(transform.GetPostTranslation(), Vector3(4, 5, 6));
    EXPECT_EQ(transform.GetScale(), Vector3(2, 2, 2));
}

TEST(TransformTest, SimplePointAddsThePreTranslationBeforeScaling)
{
    // Far from the origin the sum must come first: through the matrix, in × s and pre × s round
    // separately (floats are 8 apart near 1e8) and their difference loses the 8 / 3.
    Transform transform;
    transform.Translate(-1e8f, 0, 0);
    transform.Scale(1.0f / 3.0f, 1, 1);
    transform.Translate(0.5f, 0, 0);
    Vector3 point(1e8f + 8.0f, 2, 3);
    transform.TransformPoint(point, point);
    ExpectNear(point, {8.0f / 3.0f + 0.5f, 2, 3});
}

TEST(TransformTest, ResetReturnsToTheIdentity)
{
    Transform transform = Built({{Op::Scale, -2, 1, 1}, {Op::Rotate, 0.4f, 0.5f, 0.6f}, {Op::Translate, 1, 2, 3}});
    ASSERT_TRUE(transform.IsGeneral());
    transform.Reset();
    EXPECT_FALSE(transform.IsGeneral());
    EXPECT_FALSE(transform.IsRotated());
    EXPECT_FALSE(transform.IsScaled());
    ExpectNear(transform.GetMatrix(), Matrix4());
    transform.Translate(1, 0, 0);
    EXPECT_EQ(transform.GetPreTranslation(), Vector3(1, 0, 0));
    ExpectNear(transform.GetMatrix(), Rows(kX, kY, kZ, kX));
}

TEST(TransformTest, AppendActsAfterThisTransform)
{
    struct Case
    {
        std::string name;
        std::vector<Op> first;
        std::vector<Op> second;
        bool general;
    };
    // clang-format off
    const Case cases[] = {
        {"translations", {{Op::Translate, 1, 2, 3}}, {{Op::Translate, 10, 0, 0}}, false},
        {"positioned under scaled and positioned", {{Op::Translate, 5, 0, 0}},
         {{Op::Scale, 2, 2, 2}, {Op::Translate, 1, 1, 1}}, false},
        {"positioned under pre-translated scale", {{Op::Translate, 1, 0, 0}},
         {{Op::Translate, 3, 0, 0}, {Op::Scale, 2, 1, 1}, {Op::Translate, 0, 4, 0}}, false},
        {"scaled under positioned", {{Op::Scale, 2, 3, 4}}, {{Op::Translate, 7, 8, 9}}, false},
        {"rotated under positioned", {{Op::Rotate, 0, 0, 0.3f}, {Op::Translate, 1, 0, 0}},
         {{Op::Translate, 0, 5, 0}}, false},
        {"rotated under rotated", {{Op::Rotate, 0, 0, 0.3f}}, {{Op::Rotate, -0.7f, 0, 0}}, true},
        {"scaled under positioned and rotated", {{Op::Scale, 2, 2, 2}},
         {{Op::Translate, 1, 0, 0}, {Op::Rotate, 0, 0.4f, 0}}, true},
        {"post-translated under scaled", {{Op::Scale, 2, 2, 2}, {Op::Translate, 1, 0, 0}},
         {{Op::Scale, 3, 3, 3}}, true},
        {"simple under general", {{Op::Translate, 1, 2, 3}},
         {{Op::Scale, -1, 1, 1}, {Op::Rotate, 0, 0, 0.3f}, {Op::Translate, 5, 0, 0}}, true},
        {"general under simple", {{Op::Scale, 1, -1, 1}, {Op::Translate, 1, 0, 0}}, {{Op::Translate, 0, 0, 2}},
         true},
        {"general under general", {{Op::Rotate, 0.2f, 0, 0}, {Op::Rotate, 0, 0.3f, 0}},
         {{Op::Scale, 2, 1, 1}, {Op::Rotate, 0, 0, 0.5f}, {Op::Scale, 1, -3, 1}}, true},
    };
    // clang-format on
    const Vector3 in(0.5f, -2.0f, 3.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Transform first = Built(c.first);
        const Transform second = Built(c.second);
        Transform appended = first;
        appended.Append(second);
        EXPECT_EQ(appended.IsGeneral(), c.general);
        ExpectNear(Through(appended, in), Through(second, Through(first, in)));
        ExpectNear(appended.GetMatrix(), first.GetMatrix() * second.GetMatrix());
    }
}

TEST(TransformTest, AppendToItselfAppliesItTwice)
{
    const std::vector<std::vector<Op>> sequences = {
        {{Op::Translate, 1, 0, 0}, {Op::Scale, 2, 2, 2}},
        {{Op::Scale, 2, 3, 1}, {Op::Translate, 1, 1, 0}},
        {{Op::Translate, 0, 1, 0}, {Op::Rotate, 0, 0, 0.3f}, {Op::Translate, 2, 0, 0}},
        {{Op::Scale, -1, 1, 1}, {Op::Translate, 1, 2, 3}},
    };
    for (const std::vector<Op>& ops : sequences)
    {
        const Transform once = Built(ops);
        Transform twice = once;
        twice.Append(twice);
        ExpectNear(twice.GetMatrix(), once.GetMatrix() * once.GetMatrix());
    }
}

} // namespace
