#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/Image.h"
#include "Core/Render/ResourceTexture.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/DeviceDX9Fixture.h"
#include "Tests/Support/DeviceTextureRender.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/PsdFixtures.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test
{
namespace
{

/// Texture resources loaded from the test's folder onto the device, with fresh engine services.
class ResourceTextureDX9Test : public DeviceDX9Test
{
protected:
    void SetUp() override
    {
        mGuard.emplace(mFolder.Path());
        ResetEngine();
        DeviceDX9Test::SetUp();
        mDeviceRender.device = mDevice;
    }

    void TearDown() override
    {
        DeviceDX9Test::TearDown();
        ResetEngine();
        mGuard.reset();
    }

    /// The device pixels of a picture's texture, top row first.
    std::vector<std::uint32_t> DevicePixels(const render::Image& image)
    {
        const auto* texture = static_cast<const render::TextureDX9*>(image.GetTexture());
        return texture != nullptr ? ReadLevel(texture->GetDeviceTexture(), 0) : std::vector<std::uint32_t>();
    }

    TempFolder mFolder;
    std::optional<CurrentDirectoryGuard> mGuard;
    DeviceTextureRender mDeviceRender;
};

TEST_F(ResourceTextureDX9Test, PicturesOfFilesLayoutsAndAtlasesReachTheDevice)
{
    WriteImageFixture(mFolder, "pictures/button.png", "picture.png");
    mFolder.WriteFile("data/gui/menu/layers.xml", R"(<Layers>
  <Layer name="glow" width="4" height="4" atlas="atlas.png" tu1="0" tv1="0.5" tu2="0.5" tv2="1"/>
  <Layer name="spark" width="4" height="4" atlas="atlas.png" tu1="0.5" tv1="0.5" tu2="1" tv2="1"/>
</Layers>)");
    WriteImageFixture(mFolder, "data/gui/menu/atlas.png", "picture.png");
    mFolder.WriteFile("data/gui/flat.psd", ReadFixture("flat_raw.psd"));
    const std::unique_ptr<file::ImageContainer> menu =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/menu");
    const std::unique_ptr<file::ImageContainer> flat =
        file::FileManager::Instance()->OpenImageContainer(L"data/gui/flat.psd");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(flat, nullptr);

    struct Case
    {
        const char* what;
        std::wstring name;
        file::ImageContainer* layout;
        std::vector<std::uint32_t> pixels;
    };
    const Case cases[] = {
        {"an extension found by probing", L"pictures/button", nullptr, PicturePixels()},
        {"a name with its extension", L"pictures/button.png", nullptr, PicturePixels()},
        {"an atlas region", L"glow", menu.get(), PicturePixels()},
        {"a second region of the atlas", L"spark", menu.get(), PicturePixels()},
        {"a Photoshop layer", L"play", flat.get(), FixturePixels(FlatFixtureLayers()[1])},
    };
    std::vector<std::unique_ptr<render::Image>> images;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        images.emplace_back();
        ASSERT_EQ(mDeviceRender.CreateImage(c.name, c.layout, images.back(), nullptr), OB_OK);
        EXPECT_EQ(DevicePixels(*images.back()), c.pixels);
    }
    // The two regions show the one texture of their atlas.
    EXPECT_EQ(images[2]->GetTexture(), images[3]->GetTexture());
    EXPECT_EQ(images[3]->GetAtlasOffsetX(), 4);
    EXPECT_EQ(mDeviceRender.GetTextures().size(), 4u) << "two files, one atlas, one layer";
    images.clear();
    EXPECT_TRUE(mDeviceRender.GetTextures().empty());
}

} // namespace
} // namespace test
