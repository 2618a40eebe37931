#include "Core/Layer/ProgressLayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(ProgressLayerTest, ValuesAreKeptInTheirRangeAndGiveTheFilledFraction)
{
    struct Case
    {
        unsigned min, max, value;
        unsigned overflow, stored;
        float fraction;
        bool full;
    };
    const Case cases[] = {
        {10, 20, 10, 0, 10, 0.0f, false}, {10, 20, 15, 0, 15, 0.5f, false}, {10, 20, 20, 0, 20, 1.0f, true},
        {10, 20, 25, 5, 20, 1.0f, true},  {10, 20, 5, 0, 10, 0.0f, false},  {10, 10, 10, 0, 10, 0.0f, true},
        {0, 0, 3, 3, 0, 0.0f, true},      {0, 4, 1, 0, 1, 0.25f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set to " << c.value);
        layer::ProgressLayer bar(c.min, c.max);
        EXPECT_EQ(bar.SetValue(c.value), c.overflow);
        EXPECT_EQ(bar.GetValue(), c.stored);
        EXPECT_FLOAT_EQ(bar.GetFraction(), c.fraction);
        EXPECT_EQ(bar.IsFull(), c.full);
    }
}

TEST(ProgressLayerTest, AnEmptyRangeIsFullOnceItsValueLeavesMin)
{
    // min = max: the value can only be min, which reads 0 (min is tested first) ...
    layer::ProgressLayer bar(10, 20);
    bar.SetValue(15);
    bar.SetMax(15); // ... and a new max takes the value back to min
    EXPECT_EQ(bar.GetValue(), 10u);
    bar.SetValue(15);
    EXPECT_FLOAT_EQ(bar.GetFraction(), 1.0f);
    bar.SetMin(15); // min = max = value
    EXPECT_FLOAT_EQ(bar.GetFraction(), 0.0f);
}

} // namespace
