#include "Core/Math/Transform2D.h"

#include <gtest/gtest.h>

#include <cctype>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using math::Transform2D;
using math::Vector2;

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

/// One operation on a transform, for tables of sequences.
struct Op
{
    enum Kind
    {
        Translate,
        Rotate,
        Scale
    };
    Kind kind;
    float a;
    float b;
};

void Apply(Transform2D& transform, const std::vector<Op>& ops)
{
    for (const Op& op : ops)
    {
        // clang-format off
        switch (op.kind)
        {
        case Op::Translate: transform.Translate(op.a, op.b); break;
        case Op::Rotate: transform.Rotate(op.a); break;
        case Op::Scale: transform.Scale(op.a, op.b); break;
        }
        // clang-format on
    }
}

/// The point through the transform's matrix (column-vector convention).
Vector2 Map(Transform2D& transform, const Vector2& p)
{
    const float* m = transform.GetMatrix().m;
    return {m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]};
}

struct SequenceCase
{
    std::string name;
    std::vector<Op> ops;
    Vector2 in;
    Vector2 out;
    bool general;
};

/// Names a case in test output instead of dumping its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Transform2DSequenceTest : public testing::TestWithParam<SequenceCase>
{
};

TEST_P(Transform2DSequenceTest, MapsPointAndPicksMode)
{
    const SequenceCase& c = GetParam();
    Transform2D transform;
    Apply(transform, c.ops);
    const Vector2 out = Map(transform, c.in);
    EXPECT_NEAR(out.x, c.out.x, 1e-4f);
    EXPECT_NEAR(out.y, c.out.y, 1e-4f);
    EXPECT_EQ(transform.IsGeneralMatrix(), c.general);
}

// R(a) maps (x, y) to (cos a·x + sin a·y, −sin a·x + cos a·y): a quarter turn takes (1, 0) to (0, −1).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, Transform2DSequenceTest,
    testing::Values(
        SequenceCase{"fresh is identity", {}, {3, 4}, {3, 4}, false},
        SequenceCase{"translate", {{Op::Translate, 2, 3}, {Op::Translate, 1, 1}}, {0, 0}, {3, 4}, false},
        SequenceCase{"translation before rotation turns with it",
                     {{Op::Translate, 10, 0}, {Op::Rotate, kHalfPi, 0}}, {0, 0}, {0, -10}, false},
        SequenceCase{"translation after rotation does not",
                     {{Op::Rotate, kHalfPi, 0}, {Op::Translate, 10, 0}}, {0, 0}, {10, 0}, false},
        SequenceCase{"rotations add up", {{Op::Rotate, 0.3f, 0}, {Op::Rotate, kHalfPi - 0.3f, 0}}, {1, 0}, {0, -1},
                     false},
        SequenceCase{"scale then post-translation", {{Op::Scale, 2, 3}, {Op::Translate, 1, 1}}, {1, 1}, {3, 4}, false},
        SequenceCase{"one mirror in x stays on the fast path", {{Op::Scale, -1, 1}}, {3, 4}, {-3, 4}, false},
        SequenceCase{"a mirror by -0.5 after doubling", {{Op::Scale, 2, 1}, {Op::Scale, -0.5f, 1}}, {3, 4},
                     {-3, 4}, false},
        SequenceCase{"second mirror goes general", {{Op::Scale, -1, 1}, {Op::Scale, -1, 1}}, {3, 4}, {3, 4}, true},
        SequenceCase{"negative y scale goes general", {{Op::Scale, 1, -1}}, {3, 4}, {3, -4}, true},
        SequenceCase{"scale after pre-translation goes general", {{Op::Translate, 5, 0}, {Op::Scale, 2, 2}}, {1, 0},
                     {12, 0}, true},
        SequenceCase{"scale after rotation goes general", {{Op::Rotate, kHalfPi, 0}, {Op::Scale, 2, 3}}, {1, 0},
                     {0, -3}, true},
        SequenceCase{"scale then rotation goes general", {{Op::Scale, 2, 3}, {Op::Rotate, kHalfPi, 0}}, {1, 1},
                     {3, -2}, true},
        SequenceCase{"scale after a post-translation scales it too",
                     {{Op::Scale, 2, 2}, {Op::Translate, 5, 0}, {Op::Scale, 2, 2}}, {1, 0}, {14, 0}, true},
        SequenceCase{"rotation after a post-translation turns it too",
                     {{Op::Rotate, kHalfPi, 0}, {Op::Translate, 10, 0}, {Op::Rotate, kHalfPi, 0}}, {1, 0},
                     {-1, -10}, true},
        SequenceCase{"once general, translate applies last",
                     {{Op::Scale, 2, 3}, {Op::Rotate, kHalfPi, 0}, {Op::Translate, 5, 6}}, {1, 1}, {8, 4}, true},
        SequenceCase{"once general, rotate and scale apply last",
                     {{Op::Scale, -1, 1}, {Op::Scale, -1, 1}, {Op::Translate, 1, 0}, {Op::Rotate, kHalfPi, 0},
                      {Op::Scale, 2, 1}},
                     {1, 0}, {0, -2}, true}),
    [](const testing::TestParamInfo<SequenceCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
        {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });
// clang-format on

TEST(Transform2DTest, FastPathKeepsParameters)
{
    Transform2D transform;
    transform.Scale(-1, 1);
    transform.Translate(7, 8);
    EXPECT_TRUE(transform.IsScaled());
    EXPECT_FALSE(transform.IsRotated());
    EXPECT_EQ(transform.GetScale().x, -1.0f);
    EXPECT_EQ(transform.GetPreTranslation().x, 0.0f);
    EXPECT_EQ(transform.GetPostTranslation().x, 7.0f);
    EXPECT_EQ(transform.GetPostTranslation().y, 8.0f);
}

TEST(Transform2DTest, MatrixIsRebuiltOnlyAfterAChange)
{
    Transform2D transform;
    transform.Translate(1, 2);
    math::Matrix3 replaced;
    replaced.m[2] = 50.0f;
    transform.GetMatrix();
    transform.SetMatrix(replaced);
    EXPECT_EQ(transform.GetMatrix().m[2], 50.0f) << "no parameter changed since the last build";
    transform.Translate(1, 0);
    EXPECT_EQ(transform.GetMatrix().m[2], 2.0f) << "a parameter changed: rebuilt from the parameters";
}

} // namespace
