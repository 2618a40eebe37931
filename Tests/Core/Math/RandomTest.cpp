#include "Core/Math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace
{

/// The hash written a second way: 64-bit arithmetic masked to 32 bits, the rotation spelled out.
std::uint32_t ReferenceHash(std::uint32_t input)
{
    const std::uint64_t mask = 0xFFFFFFFFull;
    std::uint64_t x = input;
    x ^= 0xbc602full;
    x = (x * 0x9e3779b9ull) & mask;
    x ^= ((x << 6) | (x >> 26)) & mask;
    x = (x * 0x9e3779b9ull) & mask;
    return static_cast<std::uint32_t>((x + (((x >> 12) ^ (x << 5)) & mask)) & mask);
}

class RandomTest : public testing::Test
{
protected:
    void SetUp() override { *math::RandomSeed() = 0; }
    void TearDown() override { *math::RandomSeed() = 0; }
};

TEST_F(RandomTest, HashMatchesKnownValuesAndReference)
{
    struct Case
    {
        unsigned input;
        unsigned expected;
    };
    const Case cases[] = {
        {0u, 0x09449553u},     {1u, 0x20b1b623u},          {2u, 0x71cabd6fu},          {3u, 0x0cf6a810u},
        {12345u, 0x16b8320bu}, {0x80000000u, 0xe47c4940u}, {0xFFFFFFFFu, 0xc467c93fu},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(math::RandomHash(c.input), c.expected) << "input " << c.input;
        EXPECT_EQ(math::RandomHash(c.input), ReferenceHash(c.input)) << "input " << c.input;
    }
    for (std::uint32_t input = 0; input < 5000; input += 7)
        ASSERT_EQ(math::RandomHash(input), ReferenceHash(input)) << "input " << input;
}

TEST_F(RandomTest, CounterStartsAtZeroAndIntegerDrawsFollowIt)
{
    EXPECT_EQ(*math::RandomSeed(), 0u);
    EXPECT_EQ(math::RandomHash(++*math::RandomSeed()), ReferenceHash(1));
    EXPECT_EQ(math::RandomHash(++*math::RandomSeed()), ReferenceHash(2));
}

TEST_F(RandomTest, FloatAdvancesCounterAndScalesHash)
{
    const float first = math::RandomFloat(0.0f, 1.0f);
    EXPECT_EQ(*math::RandomSeed(), 1u);
    // For [0, 1] the product is exact in double, so only the final rounding to float remains.
    EXPECT_EQ(first, static_cast<float>(ReferenceHash(1) / 4294967296.0));

    const float second = math::RandomFloat(10.0f, 20.0f);
    EXPECT_EQ(*math::RandomSeed(), 2u);
    EXPECT_FLOAT_EQ(second, static_cast<float>(10.0 + ReferenceHash(2) * 10.0 / 4294967296.0));
}

TEST_F(RandomTest, SameSeedRepeatsAndSetsCounter)
{
    const float a = math::RandomFloat(-5.0f, 5.0f, 77);
    EXPECT_EQ(*math::RandomSeed(), 77u);
    const float b = math::RandomFloat(-5.0f, 5.0f, 77);
    EXPECT_EQ(a, b);

    const float next = math::RandomFloat(-5.0f, 5.0f);
    EXPECT_EQ(*math::RandomSeed(), 78u);
    EXPECT_EQ(next, math::RandomFloat(-5.0f, 5.0f, 78));
}

TEST_F(RandomTest, ResettingCounterRestartsSequence)
{
    const float a = math::RandomFloat(0.0f, 100.0f);
    const float b = math::RandomFloat(0.0f, 100.0f);
    *math::RandomSeed() = 0;
    EXPECT_EQ(math::RandomFloat(0.0f, 100.0f), a);
    EXPECT_EQ(math::RandomFloat(0.0f, 100.0f), b);
}

TEST_F(RandomTest, FloatStaysWithinBounds)
{
    struct Case
    {
        float a;
        float b;
    };
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 2.0f}, {-10.0f, -5.0f}, {20.0f, 40.0f}, {3.0f, 3.0f}, {5.0f, 1.0f}};
    for (const Case& c : cases)
    {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        for (int i = 0; i < 2000; ++i)
        {
            const float value = math::RandomFloat(c.a, c.b);
            ASSERT_GE(value, low) << c.a << ".." << c.b;
            ASSERT_LE(value, high) << c.a << ".." << c.b;
        }
    }
}

TEST_F(RandomTest, FloatCanRoundUpToUpperBound)
{
    // Near 1000 floats are 2^-14 apart, so a hash in the top 2^-16 of its range rounds to b.
    unsigned seed = 0;
    for (unsigned candidate = 1; candidate < 10000000 && seed == 0; ++candidate)
    {
        if (ReferenceHash(candidate) >= 0xFFFF0000u)
            seed = candidate;
    }
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(math::RandomFloat(1000.0f, 1001.0f, seed), 1001.0f);
}

} // namespace
