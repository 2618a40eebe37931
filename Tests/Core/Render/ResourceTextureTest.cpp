#include "Core/Render/ResourceTexture.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Core/Resource/ResourceManager.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/PsdFixtures.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using resource::ResourceTexture;

class ResourceTextureTest : public test::LayoutFixture
{
protected:
    void TearDown() override
    {
        gui::GuiDefaults::SetRender(nullptr);
        LayoutFixture::TearDown();
    }

    /// The texture of that name, loaded through the file manager or, with a layout, from its layer.
    resource::ResourcePtr Load(const std::wstring& name, file::ImageContainer* layout = nullptr,
                               const std::wstring& layer = {})
    {
        resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<ResourceTexture>(name);
        EXPECT_TRUE(handle);
        auto* texture = handle.GetAs<ResourceTexture>();
        texture->SetRender(&mRender);
        if (layout != nullptr)
            texture->SetLayoutNode(layout, layer);
        texture->Load();
        return handle;
    }

    /// The recording texture of a loaded texture resource, or null.
    static const test::RecordingTexture* DeviceTexture(const resource::ResourcePtr& handle)
    {
        return static_cast<const test::RecordingTexture*>(handle.GetAs<ResourceTexture>()->GetTexture());
    }

    test::RecordingRender mRender;
};

TEST_F(ResourceTextureTest, TheExtensionTableIsProbedInOrderAndTheLoaderGetsTheMatch)
{
    const std::vector<std::wstring> extensions(ResourceTexture::GetExtensions(),
                                               ResourceTexture::GetExtensions() + ResourceTexture::GetExtensionCount());
    EXPECT_EQ(extensions, (std::vector<std::wstring>{L"", L".dds", L".jpg", L".gif", L".png", L".tga"}));

    // The decoder follows the extension, never the bytes: a DDS picture in a ".png" file fails.
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // file, fixture
        std::wstring texture;
        unsigned height;     // of the loaded picture; 0 when it does not load
        std::wstring logged; // when it does not load
    };
    const Case cases[] = {
        {"an extension found by probing", {{"button.png", "picture.png"}}, L"button", 8, {}},
        {"the table's first match",
         {{"button.png", "alpha_ramp.png"}, {"button.dds", "picture_argb.dds"}},
         L"button",
         8,
         {}},
        {"the extension of the name as it is",
         {{"button.png", "alpha_ramp.png"}, {"button.png.dds", "picture_argb.dds"}},
         L"button.png",
         1,
         {}},
        {"a probed '.png' holding a DDS picture",
         {{"button.png", "picture_argb.dds"}},
         L"button",
         0,
         L"Texture 'pictures/button': the picture cannot be decoded."},
        {"an extension no decoder reads",
         {{"button.txt", "picture.png"}},
         L"button.txt",
         0,
         L"no decoder reads .txt pictures"},
        {"nothing of that name",
         {{"other.png", "picture.png"}},
         L"button",
         0,
         L"Texture 'pictures/button': no image file found."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        mRender.events.clear();
        for (const auto& [file, fixture] : c.files)
            test::WriteImageFixture(mFolder, "pictures/" + file, fixture);
        const resource::ResourcePtr handle = Load(L"pictures/" + c.texture);
        const auto* texture = handle.GetAs<ResourceTexture>();
        EXPECT_EQ(handle->IsLoaded(), c.height != 0);
        if (c.height == 0)
        {
            EXPECT_TRUE(LogMentions(c.logged));
            EXPECT_EQ(texture->GetTexture(), nullptr);
            EXPECT_TRUE(mRender.GetTextures().empty()) << "nothing made is kept";
        }
        else
        {
            // A picture from a file takes its size from the decoded picture.
            ASSERT_EQ(mRender.events.size(), 1u);
            EXPECT_TRUE(mRender.events[0].starts_with("InitFromImageData"));
            EXPECT_EQ(texture->GetImageInfo().rect.w, 8);
            EXPECT_EQ(texture->GetImageInfo().rect.h, static_cast<int>(c.height));
            ASSERT_NE(DeviceTexture(handle), nullptr);
            EXPECT_EQ(DeviceTexture(handle)->GetHeight(), c.height);
        }
        for (const auto& [file, fixture] : c.files)
            std::filesystem::remove(mFolder.Path() / "pictures" / file);
    }
}

TEST_F(ResourceTextureTest, APictureThatCannotBecomeADeviceTextureLeavesNothing)
{
    struct Case
    {
        const char* name;
        const char* failing; // a call of the render that fails
        bool withRender;
        std::wstring logged;
    };
    const Case cases[] = {
        {"the render makes no texture", "CreateTexture", true, L"the render made no device texture"},
        {"the texture cannot take the picture", "InitFromImageData", true, L"cannot take the picture"},
        {"no render", "", false, L"no render"},
    };
    test::WriteImageFixture(mFolder, "pictures/button.png", "picture.png");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        mRender.failing = {c.failing};
        const resource::ResourcePtr handle =
            resource::ResourceManager::Instance()->Get<ResourceTexture>(L"pictures/button");
        auto* texture = handle.GetAs<ResourceTexture>();
        if (c.withRender)
            texture->SetRender(&mRender);
        EXPECT_EQ(texture->Load(), OB_FAIL);
        EXPECT_FALSE(texture->IsLoaded());
        EXPECT_EQ(texture->GetTexture(), nullptr);
        EXPECT_TRUE(mRender.GetTextures().empty());
        EXPECT_TRUE(LogMentions(c.logged));
    }
}

TEST_F(ResourceTextureTest, ALayerTakesItsDescriptionFromTheLayout)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="play" x="10" y="20" width="30" height="40" ind="1"/>
</Layers>)");
    test::WriteImageFixture(mFolder, "data/gui/menu/play.png", "picture.png");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);

    const resource::ResourcePtr play = Load(layout->GetRootPath() + L"play", layout.get(), L"play");
    ASSERT_TRUE(play->IsLoaded());
    const auto* texture = play.GetAs<ResourceTexture>();
    const base::Rect& rect = texture->GetImageInfo().rect;
    EXPECT_EQ(std::vector<int>({rect.x, rect.y, rect.w, rect.h}), std::vector<int>({10, 20, 30, 40}))
        << "the layout's size, not the picture's";
    EXPECT_EQ(texture->GetImageInfo().name, L"play");
    ASSERT_NE(DeviceTexture(play), nullptr);
    EXPECT_EQ(DeviceTexture(play)->pixels, test::PicturePixels());

    const resource::ResourcePtr missing = Load(layout->GetRootPath() + L"quit", layout.get(), L"quit");
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_TRUE(LogMentions(L"the layout has no picture 'quit'"));
}

TEST_F(ResourceTextureTest, APhotoshopLayerLoadsThroughTheRawDecoder)
{
    mFolder.WriteFile("data/gui/flat.psd", test::ReadFixture("flat_raw.psd"));
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/flat.psd");
    ASSERT_NE(layout, nullptr);

    const resource::ResourcePtr play = Load(layout->GetRootPath() + L"play", layout.get(), L"play");
    ASSERT_TRUE(play->IsLoaded());
    const test::FixtureLayer& layer = test::FlatFixtureLayers()[1];
    EXPECT_TRUE(play.GetAs<ResourceTexture>()->GetImageInfo().isRaw);
    ASSERT_NE(DeviceTexture(play), nullptr);
    EXPECT_EQ(DeviceTexture(play)->GetWidth(), static_cast<unsigned>(layer.rect.w));
    EXPECT_EQ(DeviceTexture(play)->pixels, test::FixturePixels(layer));
}

TEST_F(ResourceTextureTest, AnEmptyPhotoshopLayerIsAPictureWithoutPixels)
{
    // "play" is written as adjustment layers write theirs: bottom above top, right left of left.
    mFolder.WriteFile("data/gui/flat.psd", test::FlatFixtureWithBackwardsPlay(false, false));
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/flat.psd");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetLayerCount(), 2) << "the empty layer and the others are all there";

    const resource::ResourcePtr play = Load(layout->GetRootPath() + L"play", layout.get(), L"play");
    ASSERT_TRUE(play->IsLoaded());
    EXPECT_FALSE(LogMentions(L"Texture")) << "no error";
    const base::Rect& rect = play.GetAs<ResourceTexture>()->GetImageInfo().rect;
    EXPECT_EQ(std::vector<int>({rect.x, rect.y, rect.w, rect.h}), std::vector<int>({3, 4, 0, 0}));
    ASSERT_NE(DeviceTexture(play), nullptr);
    EXPECT_EQ(DeviceTexture(play)->pixels, std::vector<std::uint32_t>{0u}) << "one transparent pixel";
    EXPECT_FALSE(DeviceTexture(play)->GetMaskValue(0, 0));

    render::Image image;
    image.SetTexture(play);
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetHeight(), 0u);
    EXPECT_EQ(image.HitTest(0, 0), 0);

    const base::ImageInfo* pivot = layout->GetImageInfo(L"pivot|center");
    ASSERT_NE(pivot, nullptr) << "the layer above the empty one is read too";
    EXPECT_EQ(std::vector<int>({pivot->rect.x, pivot->rect.y}), std::vector<int>({12, 23}));
}

TEST_F(ResourceTextureTest, ATextureReloadsFromItsLayoutAfterTheLayoutIsClosed)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="play" x="10" y="20" width="8" height="8" ind="1"/>
</Layers>)");
    test::WriteImageFixture(mFolder, "data/gui/menu/play.png", "picture.png");
    mFolder.WriteFile("data/gui/flat.psd", test::ReadFixture("flat_raw.psd"));
    PackData();
    struct Case
    {
        const char* what;
        std::wstring layout;
        std::vector<std::uint32_t> pixels;
    };
    const Case cases[] = {
        {"a folder layout", L"data/gui/menu", test::PicturePixels()},
        {"a Photoshop layout", L"data/gui/flat.psd", test::FixturePixels(test::FlatFixtureLayers()[1])},
    };
    for (const Case& c : cases)
    {
        for (const bool mounted : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.what << (mounted ? " in the pack" : " on disk"));
            UseData(mounted);
            gui::GuiDefaults::SetRender(&mRender);
            // The factory closes the layout before it returns.
            const std::unique_ptr<layer::ImageLayer> made(gui::LoadImageLayer(c.layout, L"play", nullptr).layer);
            ASSERT_NE(made, nullptr);
            ASSERT_NE(made->GetImage(), nullptr);
            auto* texture = made->GetImage()->GetResource().GetAs<ResourceTexture>();
            ASSERT_NE(texture, nullptr);
            const base::Rect before = texture->GetImageInfo().rect;

            // A device reset drops the device texture and makes it again.
            ASSERT_EQ(texture->UnLoad(), OB_OK);
            EXPECT_EQ(texture->GetTexture(), nullptr);
            ASSERT_EQ(texture->Load(), OB_OK);
            ASSERT_NE(DeviceTexture(made->GetImage()->GetResource()), nullptr);
            EXPECT_EQ(DeviceTexture(made->GetImage()->GetResource())->pixels, c.pixels);
            const base::Rect& after = texture->GetImageInfo().rect;
            EXPECT_EQ(std::vector<int>({after.x, after.y, after.w, after.h}),
                      std::vector<int>({before.x, before.y, before.w, before.h}));
        }
    }

    // A layout gone from the disk by then fails the reload, logged.
    UseData(false);
    gui::GuiDefaults::SetRender(&mRender);
    const std::unique_ptr<layer::ImageLayer> made(gui::LoadImageLayer(L"data/gui/menu", L"play", nullptr).layer);
    ASSERT_NE(made, nullptr);
    auto* texture = made->GetImage()->GetResource().GetAs<ResourceTexture>();
    std::filesystem::remove_all(mFolder.Path() / "data/gui/menu");
    ASSERT_EQ(texture->UnLoad(), OB_OK);
    EXPECT_EQ(texture->Load(), OB_FAIL);
    EXPECT_FALSE(texture->IsLoaded());
    EXPECT_TRUE(LogMentions(L"its layout 'data/gui/menu' cannot be opened again"));
}

TEST_F(ResourceTextureTest, AtlasRegionsLoadTheirAtlasOnceAndHaveNoTextureOfTheirOwn)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="glow" width="4" height="4" atlas="atlas.png" tu1="0" tv1="0.5" tu2="0.5" tv2="1"/>
  <Layer name="spark" width="4" height="4" atlas="atlas.png" tu1="0.5" tv1="0.5" tu2="1" tv2="1"/>
  <Layer name="loop.png" width="4" height="4" atlas="loop.png" tu1="0" tv1="0" tu2="1" tv2="1"/>
</Layers>)");
    test::WriteImageFixture(mFolder, "data/gui/menu/atlas.png", "picture.png");
    test::WriteImageFixture(mFolder, "data/gui/menu/loop.png", "picture.png");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);

    const resource::ResourcePtr glow = Load(layout->GetRootPath() + L"glow", layout.get(), L"glow");
    const resource::ResourcePtr spark = Load(layout->GetRootPath() + L"spark", layout.get(), L"spark");
    ASSERT_TRUE(glow->IsLoaded());
    ASSERT_TRUE(spark->IsLoaded());
    const auto* glowTexture = glow.GetAs<ResourceTexture>();
    const auto* sparkTexture = spark.GetAs<ResourceTexture>();
    ASSERT_TRUE(glowTexture->GetAtlas());
    EXPECT_EQ(glowTexture->GetAtlas().Get(), sparkTexture->GetAtlas().Get());
    EXPECT_EQ(*glowTexture->GetAtlas().GetCount(), 2);
    const auto* atlas = glowTexture->GetAtlas().GetAs<ResourceTexture>();
    EXPECT_EQ(atlas->GetName(), L"data/gui/menu/atlas.png");
    EXPECT_EQ(atlas->GetRender(), &mRender);
    EXPECT_EQ(mRender.events, std::vector<std::string>{"InitFromImageData tex0"}) << "the atlas, once";
    EXPECT_NE(atlas->GetTexture(), nullptr);
    EXPECT_EQ(glowTexture->GetTexture(), nullptr);
    EXPECT_EQ(sparkTexture->GetTexture(), nullptr);
    EXPECT_EQ(sparkTexture->GetImageInfo().textureRect.u, 0.5f);
    EXPECT_EQ(sparkTexture->GetImageInfo().rect.w, 4) << "the region's size, not the atlas's";

    // A picture named as its own atlas fails instead of loading itself for ever.
    const resource::ResourcePtr loop = Load(layout->GetRootPath() + L"loop.png", layout.get(), L"loop.png");
    EXPECT_FALSE(loop->IsLoaded());
    EXPECT_FALSE(loop.GetAs<ResourceTexture>()->GetAtlas());
    EXPECT_EQ(*loop.GetCount(), 1);
    EXPECT_TRUE(LogMentions(L"its atlas 'data/gui/menu/loop.png' leads back to it"));
}

} // namespace
