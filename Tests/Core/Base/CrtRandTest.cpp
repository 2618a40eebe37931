#include "Core/Base/CrtRand.h"

#include <gtest/gtest.h>

namespace
{

class CrtRandTest : public testing::Test
{
protected:
    void SetUp() override { base::CrtSeedRand(1); }
    void TearDown() override { base::CrtSeedRand(1); }
};

TEST_F(CrtRandTest, SeedOneGivesTheWindowsRuntimeSequence)
{
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(base::CrtRand(), value);
}

TEST_F(CrtRandTest, ReseedingRestartsAndStaysInRange)
{
    base::CrtSeedRand(12345);
    int first[50];
    for (int& value : first)
        value = base::CrtRand();
    base::CrtSeedRand(12345);
    for (int value : first)
        EXPECT_EQ(base::CrtRand(), value);

    for (int i = 0; i < 100000; ++i)
    {
        const int value = base::CrtRand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, base::kCrtRandMax);
    }
}

} // namespace
