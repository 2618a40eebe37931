#include "Core/Base/ImageInfo.h"

#include <gtest/gtest.h>

namespace
{

TEST(ImageInfoTest, TheRectangleIsScaledAndTruncatedTowardZero)
{
    const base::ImageInfo info(L"a/b", base::Rect(3, -3, 5, 7), 9, 4, false, true, 1.5f);
    EXPECT_EQ(info.rect.x, 4);
    EXPECT_EQ(info.rect.y, -4);
    EXPECT_EQ(info.rect.w, 7);
    EXPECT_EQ(info.rect.h, 10);
    EXPECT_EQ(info.scale, 1.5f);
    EXPECT_FALSE(info.isAtlas);
    EXPECT_EQ(info.textureRect.u, 0.0f);
    EXPECT_EQ(info.textureRect.dv, 1.0f);
}

} // namespace
