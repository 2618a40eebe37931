#include "Core/Render/ImageDataRaw.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

base::ImageInfo Layer(int width, int height)
{
    return base::ImageInfo(L"menu/play", base::Rect(3, 4, width, height), 255, 0, true, true, 1.0f);
}

TEST(ImageDataRawTest, PixelsAndMaskFromAlphaTen)
{
    std::string bytes;
    for (const std::uint8_t alpha : test::AlphaRamp())
        bytes += test::U32(static_cast<std::uint32_t>(alpha) << 24 | 0x123456);
    base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
    render::ImageDataRaw data(Layer(4, 2));
    ASSERT_EQ(data.Load(&stream, L""), OB_OK);
    EXPECT_EQ(data.GetWidth(), 4);
    EXPECT_EQ(data.GetHeight(), 2);
    EXPECT_EQ(data.GetBytesPerPixel(), 4);
    const test::DecodedLevel decoded = test::DecodeLevel(data, 0, 16, 2);
    ASSERT_EQ(decoded.result, OB_OK);
    EXPECT_TRUE(decoded.paddingKept);
    EXPECT_EQ(std::string(decoded.bytes.begin(), decoded.bytes.end()), bytes);
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_EQ(decoded.mask.Get(i), test::AlphaRamp()[i] >= 10) << "alpha " << int(test::AlphaRamp()[i]);
}

TEST(ImageDataRawTest, LayersWithoutTheirPixelsFailToLoad)
{
    const std::string bytes(4 * 6 - 1, '\xFF');
    struct Case
    {
        const char* name;
        int width, height;
        const wchar_t* logged;
    };
    const Case cases[] = {{"one byte short", 3, 2, L"fewer than 3 x 2 pixels"},
                          {"negative rectangle", 3, -2, L"3 x -2 pixels"},
                          {"negative and empty rectangle", 0, -2, L"0 x -2 pixels"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const test::LogCapture log;
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        render::ImageDataRaw data(Layer(c.width, c.height));
        EXPECT_EQ(data.Load(&stream, L""), OB_FAIL);
        EXPECT_TRUE(log.Mentions(c.logged));
    }
}

TEST(ImageDataRawTest, AnEmptyLayerIsOneTransparentPixelThatNothingHits)
{
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{7, 0}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const test::LogCapture log;
        base::MemoryStream stream; // an empty layer's stream holds nothing
        render::ImageDataRaw data(Layer(width, height));
        ASSERT_EQ(data.Load(&stream, L""), OB_OK);
        EXPECT_EQ(data.GetWidth(), 1);
        EXPECT_EQ(data.GetHeight(), 1);
        const test::DecodedLevel decoded = test::DecodeLevel(data, 0, 4, 1);
        ASSERT_EQ(decoded.result, OB_OK);
        EXPECT_TRUE(decoded.paddingKept);
        EXPECT_EQ(test::Pixels(decoded), std::vector<std::uint32_t>{0u});
        EXPECT_FALSE(decoded.mask.Get(0));
        EXPECT_FALSE(log.Mentions(L"Layer pixels"));
    }
}

} // namespace
