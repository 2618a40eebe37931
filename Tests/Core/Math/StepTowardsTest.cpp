#include "Core/Math/StepTowards.h"

#include <gtest/gtest.h>

namespace
{

TEST(StepTowardsTest, SingleStep)
{
    struct Case
    {
        const char* name;
        float value;
        float step;
        float target;
        bool arrived;
        float after;
    };
    const Case cases[] = {
        {"already there", 1.0f, 0.5f, 1.0f, true, 1.0f},
        {"already there, step 0", 1.0f, 0.0f, 1.0f, true, 1.0f},
        {"up", 0.0f, 0.25f, 1.0f, false, 0.25f},
        {"down", 1.0f, 0.25f, 0.0f, false, 0.75f},
        {"overshoot up clamps", 0.9f, 0.5f, 1.0f, true, 1.0f},
        {"overshoot down clamps", 0.1f, 0.25f, 0.0f, true, 0.0f},
        {"negative values", -3.0f, 1.0f, -5.0f, false, -4.0f},
        {"exactly one step away moves without arriving", 0.0f, 0.5f, 0.5f, false, 0.5f},
        {"step 0 never moves", 0.0f, 0.0f, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        float value = c.value;
        EXPECT_EQ(math::StepTowards(value, c.step, c.target), c.arrived) << c.name;
        EXPECT_EQ(value, c.after) << c.name;
    }
}

TEST(StepTowardsTest, StepZeroNeverReachesDifferentTarget)
{
    float value = 0.3f;
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_FALSE(math::StepTowards(value, 0.0f, 0.7f));
    EXPECT_EQ(value, 0.3f);
}

TEST(StepTowardsTest, FadeArrivesAndStaysArrived)
{
    struct Case
    {
        float from;
        float to;
        int frames; // calls until the first true
    };
    // Steps of 0.25 over a distance of 1: three moves, the fourth call lands exactly and still
    // moves, the fifth sees the target.
    const Case cases[] = {{0.0f, 1.0f, 5}, {1.0f, 0.0f, 5}, {0.0f, 0.9f, 4}};
    for (const Case& c : cases)
    {
        float value = c.from;
        int frames = 1;
        while (!math::StepTowards(value, 0.25f, c.to) && frames < 100)
            ++frames;
        EXPECT_EQ(frames, c.frames) << c.from << " -> " << c.to;
        EXPECT_EQ(value, c.to);
        EXPECT_TRUE(math::StepTowards(value, 0.25f, c.to));
        EXPECT_EQ(value, c.to);
    }
}

} // namespace
