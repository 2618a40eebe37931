#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace
{

using resource::ResourceTexture;

/// Pictures made by the render from the files and layouts of the test's folder.
class RenderCreateImageTest : public test::LayoutFixture
{
protected:
    /// The number of texture resources the manager keeps.
    static std::size_t KeptTextures()
    {
        return resource::ResourceManager::Instance()->GetResourceMap<ResourceTexture>().size();
    }

    test::RecordingRender mRender;
};

TEST_F(RenderCreateImageTest, PicturesByNameShareOneLoadedTexture)
{
    test::WriteImageFixture(mFolder, "pictures/button.png", "picture.png");
    std::unique_ptr<render::Image> first;
    base::ImageInfo info;
    info.name = L"before";
    ASSERT_EQ(mRender.CreateImage(L"pictures/button", nullptr, first, &info), OB_OK);
    ASSERT_NE(first, nullptr);
    const auto* resource = first->GetResource().GetAs<ResourceTexture>();
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(resource->IsLoaded());
    EXPECT_EQ(resource->GetRender(), &mRender);
    EXPECT_EQ(first->GetTexture(), resource->GetTexture());
    EXPECT_EQ(first->GetWidth(), 8u);
    EXPECT_EQ(*first->GetResource().GetCount(), 1) << "the render keeps no share";
    EXPECT_EQ(info.rect.w, 8);
    EXPECT_EQ(info.name, resource->GetImageInfo().name);

    std::unique_ptr<render::Image> second;
    ASSERT_EQ(mRender.CreateImage(L"pictures/button", nullptr, second, nullptr), OB_OK);
    EXPECT_EQ(second->GetResource().Get(), resource);
    EXPECT_EQ(*second->GetResource().GetCount(), 2);
    EXPECT_EQ(mRender.events.size(), 1u) << "loaded once";
    second->SetTexture(second->GetResource());
    EXPECT_EQ(*second->GetResource().GetCount(), 2) << "its own resource again";
    EXPECT_EQ(second->GetTexture(), resource->GetTexture());

    // A picture deletes only a texture it owns: the resource's goes with the resource's last share.
    first.reset();
    EXPECT_EQ(mRender.GetTextures().size(), 1u);
    EXPECT_EQ(second->HitTest(0, 0), 1);
    second.reset();
    EXPECT_TRUE(mRender.GetTextures().empty());
    EXPECT_EQ(KeptTextures(), 0u);
}

TEST_F(RenderCreateImageTest, PicturesOfALayoutAndItsAtlas)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="play" x="10" y="20" width="30" height="40" ind="1"/>
  <Layer name="glow" x="1" y="2" width="4" height="4" atlas="atlas.png" tu1="0" tv1="0.5" tu2="0.5" tv2="1"/>
  <Layer name="shade" width="4" height="4" atlas="atlas.png" tu1="0.5" tv1="0" tu2="1" tv2="0.5"/>
</Layers>)");
    test::WriteImageFixture(mFolder, "data/gui/menu/play.png", "picture.png");
    test::WriteImageFixture(mFolder, "data/gui/menu/atlas.png", "picture.png");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);

    std::unique_ptr<render::Image> play;
    base::ImageInfo info;
    ASSERT_EQ(mRender.CreateImage(L"play", layout.get(), play, &info), OB_OK);
    EXPECT_EQ(play->GetResource()->GetName(), L"data/gui/menu/play");
    EXPECT_EQ(std::vector<int>({info.rect.x, info.rect.y, info.rect.w, info.rect.h}),
              std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(play->GetWidth(), 30u) << "the layout's size";

    // Regions map into the atlas's texture: glow is its top-left quadrant (red), shade its
    // bottom-right one (transparent).
    struct Case
    {
        const wchar_t* layer;
        int offsetX, offsetY;
        unsigned char hit;
    };
    const Case cases[] = {{L"glow", 0, 0, 1}, {L"shade", 4, 4, 0}};
    std::vector<std::unique_ptr<render::Image>> regions;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.layer, c.layer + std::wcslen(c.layer)));
        regions.emplace_back();
        std::unique_ptr<render::Image>& region = regions.back();
        ASSERT_EQ(mRender.CreateImage(c.layer, layout.get(), region, nullptr), OB_OK);
        const auto* resource = region->GetResource().GetAs<ResourceTexture>();
        ASSERT_TRUE(resource->GetAtlas());
        EXPECT_EQ(resource->GetTexture(), nullptr);
        EXPECT_EQ(region->GetTexture(), resource->GetAtlas().GetAs<ResourceTexture>()->GetTexture());
        EXPECT_EQ(region->GetWidth(), 4u);
        EXPECT_EQ(region->GetAtlasOffsetX(), c.offsetX);
        EXPECT_EQ(region->GetAtlasOffsetY(), c.offsetY);
        EXPECT_EQ(region->HitTest(1, 1), c.hit);
    }
    EXPECT_EQ(mRender.GetTextures().size(), 2u) << "play's and the atlas's";
    play.reset();
    regions.clear();
    EXPECT_TRUE(mRender.GetTextures().empty());
    EXPECT_EQ(KeptTextures(), 0u) << "the atlas goes with its last region";
}

TEST_F(RenderCreateImageTest, AFailedLoadGivesNoPictureAndKeepsNothing)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers><Layer name="play" width="8" height="8"/></Layers>)");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);
    struct Case
    {
        const wchar_t* name;
        file::ImageContainer* layout;
    };
    const Case cases[] = {{L"pictures/button", nullptr}, {L"play", layout.get()}, {L"quit", layout.get()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        std::unique_ptr<render::Image> image;
        base::ImageInfo info;
        info.name = L"kept";
        EXPECT_EQ(mRender.CreateImage(c.name, c.layout, image, &info), OB_FAIL);
        EXPECT_EQ(image, nullptr);
        EXPECT_EQ(info.name, L"kept");
        EXPECT_EQ(KeptTextures(), 0u);
    }
}

} // namespace
