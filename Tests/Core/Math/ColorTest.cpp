#include "Core/Math/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(ColorTest, UnpacksChannelsFromArgb)
{
    math::Color c;
    c.SetARGB(0x80FF4000u);
    EXPECT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 64.0f / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
}

TEST(ColorTest, PacksTruncatingTowardZero)
{
    struct Case
    {
        math::Color color;
        unsigned argb;
    };
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, 0xFFFF7F00u},
        {{0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
        {{0.999f, 0.004f, 0.0039f, 0.5f}, 0x7FFE0100u},
        // Out-of-range channels keep the low 8 bits of the truncated product.
        {{1.5f, -0.5f, 0.0f, 1.0f}, 0xFF7E8100u},
        {{NAN, 0.0f, 0.0f, 1.0f}, 0xFF000000u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.color.ToARGB(), c.argb) << std::hex << c.argb;
}

TEST(ColorTest, RoundTripKeepsEveryByte)
{
    for (unsigned value = 0; value < 256; ++value)
    {
        // Each channel gets a different byte, so a swapped channel shows.
        const unsigned argb =
            (value << 24) | (((value + 85) & 0xFF) << 16) | (((value + 170) & 0xFF) << 8) | ((255 - value) & 0xFF);
        math::Color c;
        c.SetARGB(argb);
        ASSERT_EQ(c.ToARGB(), argb) << std::hex << argb;
    }
}

} // namespace
