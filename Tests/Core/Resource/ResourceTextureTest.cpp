#include "Core/Resource/ResourceTexture.h"
#include "Core/File/ImageContainer.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using resource::ResourceTexture;

class ResourceTextureTest : public test::LayoutFixture
{
protected:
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

    test::RecordingRender mRender;
};

TEST_F(ResourceTextureTest, TheExtensionTableIsProbedInOrder)
{
    const std::vector<std::wstring> extensions(ResourceTexture::GetExtensions(),
                                               ResourceTexture::GetExtensions() + ResourceTexture::GetExtensionCount());
    EXPECT_EQ(extensions, (std::vector<std::wstring>{L"", L".dds", L".jpg", L".gif", L".png", L".tga"}));

    // Until pictures decode, the decoding step says which type of picture it was handed.
    struct Case
    {
        const char* name;
        std::vector<std::string> files;
        std::wstring texture;
        std::wstring logged;
    };
    const Case cases[] = {
        {"an extension found by probing", {"button.png"}, L"button", L"images of type '.png'"},
        {"the first match of the table", {"button.png", "button.dds"}, L"button", L"images of type '.dds'"},
        {"a name with its extension: from the name", {"button.png"}, L"button.png", L"images of type '.png'"},
        {"nothing of that name", {"other.png"}, L"button", L"Texture 'pictures/button': no image file found."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        for (const std::string& file : c.files)
            mFolder.WriteFile("pictures/" + file, "not a picture");
        const resource::ResourcePtr handle = Load(L"pictures/" + c.texture);
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_FALSE(handle->IsLoaded());
        for (const std::string& file : c.files)
            std::filesystem::remove(mFolder.Path() / "pictures" / file);
    }
}

TEST_F(ResourceTextureTest, ALayerTakesItsDescriptionFromTheLayout)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="play" x="10" y="20" width="30" height="40" ind="1"/>
</Layers>)");
    mFolder.WriteFile("data/gui/menu/play.png", "not a picture");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);

    const resource::ResourcePtr play = Load(layout->GetRootPath() + L"play", layout.get(), L"play");
    const auto* texture = play.GetAs<ResourceTexture>();
    const base::Rect& rect = texture->GetImageInfo().rect;
    EXPECT_EQ(std::vector<int>({rect.x, rect.y, rect.w, rect.h}), std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(texture->GetImageInfo().name, L"play");
    EXPECT_TRUE(LogMentions(L"images of type '.png'"));

    const resource::ResourcePtr missing = Load(layout->GetRootPath() + L"quit", layout.get(), L"quit");
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_TRUE(LogMentions(L"the layout has no picture 'quit'"));
}

TEST_F(ResourceTextureTest, AtlasRegionsShareTheirAtlasAndHaveNoTextureOfTheirOwn)
{
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="glow" width="4" height="4" atlas="atlas.png" tu1="0" tv1="0.5" tu2="0.5" tv2="1"/>
  <Layer name="spark" width="4" height="4" atlas="atlas.png" tu1="0.5" tv1="0.5" tu2="1" tv2="1"/>
</Layers>)");
    mFolder.WriteFile("data/gui/menu/atlas.png", "not a picture");
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);

    const resource::ResourcePtr glow = Load(layout->GetRootPath() + L"glow", layout.get(), L"glow");
    const resource::ResourcePtr spark = Load(layout->GetRootPath() + L"spark", layout.get(), L"spark");
    const auto* glowTexture = glow.GetAs<ResourceTexture>();
    const auto* sparkTexture = spark.GetAs<ResourceTexture>();
    ASSERT_TRUE(glowTexture->GetAtlas());
    EXPECT_EQ(glowTexture->GetAtlas().Get(), sparkTexture->GetAtlas().Get());
    EXPECT_EQ(*glowTexture->GetAtlas().GetCount(), 2);
    const auto* atlas = glowTexture->GetAtlas().GetAs<ResourceTexture>();
    EXPECT_EQ(atlas->GetName(), L"data/gui/menu/atlas.png");
    EXPECT_EQ(atlas->GetRender(), &mRender);
    EXPECT_EQ(glowTexture->GetTexture(), nullptr);
    EXPECT_EQ(sparkTexture->GetImageInfo().textureRect.u, 0.5f);
}

} // namespace
