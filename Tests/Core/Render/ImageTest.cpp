#include "Core/Render/Image.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexFormat.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

namespace
{

/// A 256 × 128 atlas whose mask has the texels listed.
struct Atlas
{
    explicit Atlas(std::initializer_list<std::pair<int, int>> hits) : texture(&render, "atlas", 256, 128)
    {
        texture.mask.Resize(256 * 128, false);
        for (const auto& [x, y] : hits)
            texture.mask.Set(true, static_cast<unsigned>(y * 256 + x));
    }
    test::RecordingRender render;
    test::RecordingTexture texture;
};

/// A region of the atlas: picture of width × height pixels at texel (64, 64) over regionWidth
/// × regionHeight texels.
base::ImageInfo Region(int width, int height, int regionWidth, int regionHeight)
{
    base::ImageInfo info(L"button", base::Rect(10, 20, width, height), 255, 0, true, false, 1.0f);
    info.isAtlas = true;
    info.textureRect = {0.25f, 0.5f, regionWidth / 256.0f, regionHeight / 128.0f};
    return info;
}

TEST(ImageTest, HitTestMovesIntoTheAtlasRegion)
{
    Atlas atlas({{66, 67}, {70, 64}});
    render::Image image;
    EXPECT_EQ(image.HitTest(0, 0), 0) << "empty";
    image.SetTexture(&atlas.texture, Region(16, 8, 16, 8));
    EXPECT_EQ(image.GetWidth(), 16u);
    EXPECT_EQ(image.GetHeight(), 8u);
    EXPECT_EQ(image.GetAtlasOffsetX(), 64);
    EXPECT_EQ(image.GetAtlasOffsetY(), 64);
    EXPECT_FLOAT_EQ(image.GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(image.GetScaleY(), 1.0f);
    struct Case
    {
        int x, y;
        unsigned char hit;
    };
    const Case cases[] = {{2, 3, 1}, {3, 3, 0}, {6, 0, 1}, {-1, 0, 0}, {16, 0, 0}, {0, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(image.HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;

    // A region of twice the picture's size in texels: picture pixel 3 is texel 6 of the region.
    image.SetTexture(&atlas.texture, Region(8, 4, 16, 8));
    EXPECT_FLOAT_EQ(image.GetScaleX(), 2.0f);
    EXPECT_EQ(image.HitTest(3, 0), 1);
    EXPECT_EQ(atlas.render.GetTextures().size(), 1u) << "a resource's texture is not the picture's";
}

TEST(ImageTest, MapUVOnlyForAtlasRegions)
{
    Atlas atlas({});
    const render::VertexFormat& format = *render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId);
    render::SVertex2D vertices[2] = {};
    vertices[1].u = 1.0f;
    vertices[1].v = 1.0f;

    render::Image image;
    base::ImageInfo whole = Region(16, 8, 16, 8);
    whole.isAtlas = false;
    image.SetTexture(&atlas.texture, whole);
    EXPECT_EQ(image.MapUV(vertices, 2, 0, format), OB_OK);
    EXPECT_FLOAT_EQ(vertices[1].u, 1.0f) << "not a region: unchanged";

    image.SetTexture(&atlas.texture, Region(16, 8, 16, 8));
    ASSERT_EQ(image.MapUV(vertices, 2, 0, format), OB_OK);
    EXPECT_FLOAT_EQ(vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(vertices[1].u, 0.25f + 16 / 256.0f);
    EXPECT_FLOAT_EQ(vertices[1].v, 0.5f + 8 / 128.0f);
    EXPECT_EQ(image.MapUV(vertices, 2, 1, format), OB_FAIL) << "one texture set only";

    render::VertexFormat single(0, 0, 20);
    ASSERT_EQ(single.AddElement("pos", render::VERTEX_USAGE_POSITION_XYZW, 4, 16, 0), OB_OK);
    ASSERT_EQ(single.AddElement("tu", render::VERTEX_USAGE_TEXCOORD, 1, 4, 16), OB_OK);
    EXPECT_EQ(image.MapUV(vertices, 1, 0, single), OB_FAIL) << "one component";
}

TEST(ImageTest, OwnedTextureIsThePictureAndGoesWithIt)
{
    test::RecordingRender render;
    auto texture = std::make_unique<test::RecordingTexture>(&render, "rt", 4, 2);
    texture->mask.Resize(8, false);
    texture->mask.Set(true, 5);
    {
        render::Image image(std::move(texture));
        EXPECT_EQ(image.GetWidth(), 4u);
        EXPECT_EQ(image.GetHeight(), 2u);
        EXPECT_EQ(image.HitTest(1, 1), 1) << "no atlas offset";
        EXPECT_EQ(render.GetTextures().size(), 1u);
    }
    EXPECT_TRUE(render.GetTextures().empty()) << "deleted with the picture";
}

} // namespace
