#include "Core/App/AspectRatio.h"

#include <gtest/gtest.h>

namespace
{

TEST(AspectRatioTest, ReducesToLowestTerms)
{
    struct Case
    {
        int width, height, reducedWidth, reducedHeight;
    };
    for (const Case& c :
         {Case{1024, 768, 4, 3}, Case{1366, 768, 683, 384}, Case{1920, 1080, 16, 9}, Case{1280, 1024, 5, 4},
          Case{1023, 768, 341, 256}, Case{769, 1200, 769, 1200}, Case{0, 0, 0, 0}, Case{640, 0, 1, 0}})
    {
        const app::AspectRatio ratio(c.width, c.height);
        EXPECT_EQ(ratio.GetWidth(), c.reducedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(ratio.GetHeight(), c.reducedHeight) << c.width << " x " << c.height;
    }
}

} // namespace
