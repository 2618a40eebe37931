#include "Core/Animation/Envelope.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

using animation::Envelope;
using animation::EnvelopeKey;
using scenewriter::EnvelopeDesc;
using scenewriter::Key;

constexpr std::uint32_t kTcb = animation::SHAPE_TCB;
constexpr std::uint32_t kHermite = animation::SHAPE_HERMITE;
constexpr std::uint32_t kBezier = animation::SHAPE_BEZIER;
constexpr std::uint32_t kLinear = animation::SHAPE_LINEAR;
constexpr std::uint32_t kStepped = animation::SHAPE_STEPPED;
constexpr std::uint32_t kBezier2D = animation::SHAPE_BEZIER_2D;

/// An envelope read from the stored form of desc.
Envelope Read(const EnvelopeDesc& desc)
{
    const std::string bytes = test::AsBytes(scenewriter::WriteEnvelope(desc));
    base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
    Envelope envelope;
    EXPECT_EQ(envelope.Read(stream), OB_OK);
    return envelope;
}

EnvelopeDesc Desc(std::uint32_t pre, std::uint32_t post, std::vector<EnvelopeKey> keys)
{
    EnvelopeDesc desc;
    desc.pre = pre;
    desc.post = post;
    desc.keys = std::move(keys);
    return desc;
}

/// Two linear keys (0, 0) and (1, 10), holding their values outside.
EnvelopeDesc Ramp()
{
    return Desc(1, 1, {Key(0, 0), Key(1, 10)});
}

struct Case
{
    const char* name;
    EnvelopeDesc envelope;
    float time;
    float expected; // worked out by hand from the curve's formulas
};

void ExpectCases(const std::vector<Case>& cases, float tolerance = 1e-4f)
{
    for (const Case& c : cases)
        EXPECT_NEAR(Read(c.envelope).Evaluate(c.time), c.expected, tolerance) << c.name;
}

TEST(EnvelopeTest, EveryKeyShapeInsideTheKeys)
{
    // Hermite weights: at t = 0.5, h1 = h2 = 0.5, h3 = 0.125, h4 = -0.125; at t = 0.25,
    // h1 = 0.84375, h2 = 0.15625, h3 = 0.140625, h4 = -0.046875.
    const std::vector<Case> cases = {
        {"linear, halfway", Ramp(), 0.5f, 5.0f},
        {"linear, on the first key", Ramp(), 0.0f, 0.0f},
        {"linear, on the last key", Ramp(), 1.0f, 10.0f},
        {"stepped: the span keeps its first value", Desc(1, 1, {Key(0, 2), Key(1, 8, kStepped)}), 0.9f, 2.0f},
        {"stepped, on its end key", Desc(1, 1, {Key(0, 2), Key(1, 8, kStepped)}), 1.0f, 8.0f},
        // TCB all 0: out = d = 10; in with next (2, 0): t = 1/2, in = 0.5 (0 - 10 + 10) = 0.
        {"TCB of no tension, continuity or bias", Desc(1, 1, {Key(0, 0, kTcb), Key(1, 10, kTcb), Key(2, 0, kTcb)}),
         0.5f, 6.25f},
        // key0 tension 0.5: out = b d = 0.5 × 10 = 5; key1 continuity 0.5, bias 0.25: a = 0.625,
        // b = 1.125, next (2, 30), t = 1/2: in = 0.5 (1.125 × 20 + 0.625 × 10) = 14.375;
        // 5 + 0.125 × 5 - 0.125 × 14.375.
        {"TCB with tension, continuity and bias",
         Desc(1, 1, {Key(0, 0, kTcb, 0.5f), Key(1, 10, kTcb, 0, 0.5f, 0.25f), Key(2, 30, kTcb)}), 0.5f, 3.828125f},
        // Span 1-2: key1 continuity 0.5, bias 0.25: a = 1.875, b = 0.375, previous (0, 0),
        // t = 1/2: out = 0.5 (1.875 × 10 + 0.375 × 20) = 13.125; in = a d = 20;
        // 5 + 15 + 0.125 × 13.125 - 0.125 × 20.
        {"TCB after a previous key",
         Desc(1, 1, {Key(0, 0, kTcb, 0.5f), Key(1, 10, kTcb, 0, 0.5f, 0.25f), Key(2, 30, kTcb)}), 1.5f, 19.140625f},
        // out = key0.p1 = 2, in = key1.p0 = 4: 1.5625 + 0.28125 - 0.1875.
        {"Hermite tangents", Desc(1, 1, {Key(0, 0, kHermite, 0, 2), Key(1, 10, kHermite, 4)}), 0.25f, 1.65625f},
        // Span 1-2: out = key1.p1 × (2 - 1) / (2 - 0) = 3, in = key2.p0 = 2: 15 + 0.375 - 0.25.
        {"Bezier tangents, scaled after a previous key",
         Desc(1, 1, {Key(0, 0, kBezier, 0, 3), Key(1, 10, kBezier, 1, 6), Key(2, 20, kBezier, 2)}), 1.5f, 15.125f},
        // Times (0, 0.25, 0.75, 1) reach 0.5 at t = 0.5; values (0, 5, 8, 10) there give 6.125.
        {"2D Bezier handles", Desc(1, 1, {Key(0, 0, kBezier2D, 0, 0, 0.25f, 5), Key(1, 10, kBezier2D, -0.25f, -2)}),
         0.5f, 6.125f},
        // key0's 2D Bezier handle slope: p3 × span / p2 = 2 × 1 / 0.5 = 4: 5 + 0.125 × 4.
        {"a Hermite span after a 2D Bezier key",
         Desc(1, 1, {Key(0, 0, kBezier2D, 0, 0, 0.5f, 2), Key(1, 10, kHermite)}), 0.5f, 5.5f},
        // Time offset 0: the slope is 2 × 1 × 100000 instead: 5 + 0.125 × 200000.
        {"a 2D Bezier handle of no length in time",
         Desc(1, 1, {Key(0, 0, kBezier2D, 0, 0, 0, 2), Key(1, 10, kHermite)}), 0.5f, 25005.0f},
        {"an unknown shape gives the offset alone", Desc(1, 1, {Key(0, 3), Key(1, 7, 9)}), 0.5f, 0.0f},
    };
    ExpectCases(cases);
}

TEST(EnvelopeTest, TwoDimensionalBezierSearchFindsTheTimeAndStopsAfterSixtyFourHalvings)
{
    // Times (0, 1/3, 1, 1): x(t) = t + t² - t³; values (0, 0, 10, 10): y(t) = 30 t² - 20 t³.
    // At time 0.5 the exact root of x(t) = 0.5 is found by Newton's method in double precision.
    double t = 0.5;
    for (int i = 0; i < 50; ++i)
        t -= (t + t * t - t * t * t - 0.5) / (1 + 2 * t - 3 * t * t);
    const double value = 30 * t * t - 20 * t * t * t;
    const Envelope envelope = Read(Desc(1, 1, {Key(0, 0), Key(1, 10, kBezier2D), Key(2, 10)}));
    EXPECT_NEAR(envelope.Evaluate(0.5f), value, 2e-3);

    // The curve never gets past time 1, so no search ends by reaching 2 or 1.0001: the bound
    // ends it at the span's end.
    EXPECT_NEAR(Envelope::Bez2Time(0, 1.0f / 3, 1, 1, 2.0f), 1.0f, 1e-6f);
    // 1.0001 lies within the span's tolerance of key 1, so the span 0-1 evaluates it.
    EXPECT_NEAR(envelope.Evaluate(1.0001f), 10.0f, 1e-3f);
}

TEST(EnvelopeTest, EveryBehaviourBeforeAndAfterTheKeys)
{
    // Keys (1, 0) and (3, 10) span 2 s; (0, 0) and (2, 4) for the offsets.
    const std::vector<EnvelopeKey> shifted = {Key(1, 0), Key(3, 10)};
    const std::vector<EnvelopeKey> rising = {Key(0, 0), Key(2, 4)};
    const std::vector<EnvelopeKey> tent = {Key(0, 0), Key(2, 10)};
    const std::vector<Case> cases = {
        {"reset before", Desc(0, 0, shifted), 0.0f, 0.0f},
        {"reset after", Desc(0, 0, shifted), 4.0f, 0.0f},
        {"constant before", Desc(1, 1, shifted), 0.0f, 0.0f},
        {"constant after", Desc(1, 1, shifted), 9.0f, 10.0f},
        {"within the span tolerance but after the last key: the post behaviour", Desc(0, 1, {Key(0, 0), Key(1, 10)}),
         1.0001f, 10.0f},
        {"repeat before: 0 wraps to 2", Desc(2, 2, shifted), 0.0f, 5.0f},
        {"repeat after: 4.5 wraps to 2.5", Desc(2, 2, shifted), 4.5f, 7.5f},
        {"oscillate after, an odd period: 2.5 mirrors to 1.5", Desc(3, 3, tent), 2.5f, 7.5f},
        {"oscillate after, an even period: 4.5 wraps to 0.5", Desc(3, 3, tent), 4.5f, 2.5f},
        {"oscillate before, an odd period: -0.5 mirrors to 0.5", Desc(3, 3, tent), -0.5f, 2.5f},
        {"oscillate over keys that start later: 4.5 mirrors to 1.5", Desc(3, 3, shifted), 4.5f, 2.5f},
        {"offset repeat after: 5 is 1 two periods on, 2 + 2 × 4", Desc(4, 4, rising), 5.0f, 10.0f},
        {"offset repeat before: -1 is 1 a period back, 2 - 4", Desc(4, 4, rising), -1.0f, -2.0f},
        {"linear after", Desc(5, 5, {Key(0, 0), Key(1, 1)}), 3.0f, 3.0f},
        {"linear before", Desc(5, 5, {Key(0, 0), Key(1, 1)}), -2.0f, -2.0f},
        // The first key's TCB outgoing tangent b d = 0.5 × 10 over the span of 2 s.
        {"linear before, along a TCB tangent", Desc(5, 5, {Key(1, 0, kTcb, 0.5f), Key(3, 10, kTcb)}), 0.0f, -2.5f},
        {"linear before over keys at one time", Desc(5, 5, {Key(1, 5), Key(1, 7)}), 0.0f, 5.0f},
        {"linear after over keys at one time", Desc(5, 5, {Key(1, 5), Key(1, 7)}), 2.0f, 7.0f},
        {"an unknown behaviour after continues the last span", Desc(7, 7, {Key(0, 0), Key(1, 10)}), 2.0f, 20.0f},
        {"an unknown behaviour before continues the first span", Desc(7, 7, {Key(0, 0), Key(1, 10)}), -1.0f, -10.0f},
        // The last span has no length: its end key holds rather than an infinite slope.
        {"an unknown behaviour after a last span of no length", Desc(7, 7, {Key(0, 0), Key(1, 5), Key(1, 7)}), 2.0f,
         7.0f},
        {"no keys", Desc(1, 1, {}), 3.0f, 0.0f},
        {"one key", Desc(0, 0, {Key(2, 4)}), -7.0f, 4.0f},
    };
    ExpectCases(cases);
}

TEST(EnvelopeTest, RangeCountsWholePeriods)
{
    struct RangeCase
    {
        float time, lo, hi, wrapped;
        int periods;
    };
    const RangeCase cases[] = {
        {5, 0, 2, 1, 2}, {-1, 0, 2, 1, -1}, {0, 1, 3, 2, -1}, {2.5f, 0, 2, 0.5f, 1}, {7, 4, 4, 4, 0},
    };
    for (const RangeCase& c : cases)
    {
        int periods = 99;
        EXPECT_FLOAT_EQ(Envelope::Range(c.time, c.lo, c.hi, &periods), c.wrapped) << c.time;
        EXPECT_EQ(periods, c.periods) << c.time;
    }
}

TEST(EnvelopeTest, ReadKeepsEveryStoredValue)
{
    EnvelopeDesc desc = Desc(3, 4, {Key(0.5f, -2, kBezier2D, 1, 2, 3, 4), Key(1.5f, 6, kTcb)});
    desc.keys[0].unused0 = 7;
    desc.keys[0].unused1 = 8;
    const Envelope envelope = Read(desc);
    EXPECT_EQ(envelope.GetPreBehaviour(), 3u);
    EXPECT_EQ(envelope.GetPostBehaviour(), 4u);
    ASSERT_EQ(envelope.GetKeys().size(), 2u);
    const EnvelopeKey& key = envelope.GetKeys()[0];
    const float read[] = {key.value, key.time, key.p0, key.p1, key.p2, key.p3, key.unused0, key.unused1};
    const float written[] = {-2, 0.5f, 1, 2, 3, 4, 7, 8};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(read[i], written[i]) << i;
    EXPECT_EQ(key.shape, kBezier2D);
}

TEST(EnvelopeTest, ShortOrOversizedInputFailsWithALogLine)
{
    const std::string whole = test::AsBytes(scenewriter::WriteEnvelope(Ramp()));
    std::string oversized = whole;
    oversized[0] = 3; // three keys claimed, two stored
    std::string huge = whole;
    huge[3] = '\x7F'; // about two billion keys claimed
    struct Failing
    {
        std::string name;
        std::string bytes;
    };
    std::vector<Failing> cases = {{"a key count larger than the bytes left", oversized},
                                  {"a key count of two billion", huge}};
    for (std::size_t length = 0; length < whole.size(); ++length)
        cases.push_back({"cut to " + std::to_string(length) + " bytes", whole.substr(0, length)});

    for (const Failing& c : cases)
    {
        test::LogCapture log;
        base::MemoryStream stream(c.bytes.data(), static_cast<unsigned>(c.bytes.size()));
        Envelope envelope;
        EXPECT_EQ(envelope.Read(stream), OB_FAIL) << c.name;
        EXPECT_TRUE(envelope.GetKeys().empty()) << c.name;
        EXPECT_EQ(envelope.Evaluate(0.5f), 0.0f) << c.name;
        EXPECT_FALSE(log.Texts().empty()) << c.name;
    }
}

} // namespace
