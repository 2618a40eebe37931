#include "Core/Base/RandomRange.h"

#include "Core/Base/CrtRand.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

class RandomRangeTest : public testing::Test
{
protected:
    void SetUp() override { base::CrtSeedRand(1); }
    void TearDown() override { base::CrtSeedRand(1); }
};

TEST_F(RandomRangeTest, FirstDrawsFromStartState)
{
    // floor(rand / 32767 × 23 + 8 + 0.5) over the generator's first values 41, 18467, 6334, ...
    const base::RandomRange range(8, 31);
    const int expected[] = {8, 21, 12, 27, 21, 19, 16, 29, 27, 25};
    for (int value : expected)
        EXPECT_EQ(range.Next(), value);
}

TEST_F(RandomRangeTest, EqualBoundsGiveThatValue)
{
    for (unsigned bound : {0u, 1u, 8u, 31u, 1000u})
    {
        const base::RandomRange range(bound, bound);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(range.Next(), static_cast<int>(bound));
    }
}

TEST_F(RandomRangeTest, EndsComeAtHalfWeight)
{
    struct Case
    {
        unsigned min;
        unsigned max;
    };
    for (const Case c : {Case{0, 2}, Case{8, 31}})
    {
        const int draws = 200000;
        std::map<int, int> counts;
        const base::RandomRange range(c.min, c.max);
        for (int i = 0; i < draws; ++i)
            ++counts[range.Next()];

        ASSERT_EQ(counts.begin()->first, static_cast<int>(c.min));
        ASSERT_EQ(counts.rbegin()->first, static_cast<int>(c.max));
        const double inner = static_cast<double>(draws) / (c.max - c.min);
        for (const auto& [value, count] : counts)
        {
            const bool end = value == static_cast<int>(c.min) || value == static_cast<int>(c.max);
            EXPECT_NEAR(count, end ? inner / 2 : inner, inner * 0.05) << c.min << ".." << c.max << ": " << value;
        }
    }
}

TEST_F(RandomRangeTest, ReversedBoundsStayBetweenThem)
{
    const base::RandomRange range(10, 5);
    for (int i = 0; i < 1000; ++i)
    {
        const int value = range.Next();
        ASSERT_GE(value, 5);
        ASSERT_LE(value, 10);
    }
}

} // namespace
