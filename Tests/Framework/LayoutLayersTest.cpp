#include "Framework/LayoutLayers.h"
#include "Core/File/ImageContainer.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/Image.h"
#include "Core/Resource/ResourceManager.h"
#include "Framework/GuiDefaults.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/PsdFixtures.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// Layers made from the layouts of the test's folder, on disk and from its pack:
/// - "data/gui/dialog": a folder with "layers.xml": "title" (10, 20, 8 × 8, picture.png),
///   "label" (30, 40, 50 × 10, no picture), "ghost" (7, 8, 4 × 4, its picture missing) and
///   "blank" (5, 6, 0 × 0, no picture);
/// - "data/gui/screen.psd": the Photoshop fixture layout_rle.psd ("menu/play" at (3, 4), 6 × 5;
///   "title" at (1, 28));
/// - "data/gui/flat.psd": flat_raw.psd with "play" empty at (3, 4), below "pivot|center".
class LayoutLayersTest : public test::LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        mFolder.WriteFile("data/gui/dialog/layers.xml", R"(<Layers>
  <Layer name="title" x="10" y="20" width="8" height="8" ind="1"/>
  <Layer name="label" x="30" y="40" width="50" height="10" ind="2"/>
  <Layer name="ghost" x="7" y="8" width="4" height="4" ind="3"/>
  <Layer name="blank" x="5" y="6" width="0" height="0" ind="4"/>
</Layers>)");
        test::WriteImageFixture(mFolder, "data/gui/dialog/title.png", "picture.png");
        mFolder.WriteFile("data/gui/screen.psd", test::ReadFixture("layout_rle.psd"));
        mFolder.WriteFile("data/gui/flat.psd", test::FlatFixtureWithBackwardsPlay(false, false));
        PackData();
    }

    void TearDown() override
    {
        gui::GuiDefaults::SetRender(nullptr);
        gui::GuiDefaults::SetFont({});
        LayoutFixture::TearDown();
    }

    /// Fresh services reading "data/" from the disk or the pack, with the render and a default
    /// font (not loaded: text layers only hold it) for the factories.
    void Use(bool mounted)
    {
        gui::GuiDefaults::SetFont({});
        UseData(mounted);
        gui::GuiDefaults::SetRender(&mRender);
        gui::GuiDefaults::SetFont(resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/default"));
    }

    test::RecordingRender mRender;
};

template <typename Kind>
void ExpectPlaced(const gui::LayoutLayer<Kind>& made, float x, float y, layer::Layer* parent)
{
    ASSERT_NE(made.layer, nullptr);
    EXPECT_EQ(made.layer->GetPosition().x, x);
    EXPECT_EQ(made.layer->GetPosition().y, y);
    EXPECT_EQ(made.layer->GetParent(), parent);
}

TEST_F(LayoutLayersTest, LayoutsOnDiskAndInThePackPlaceTheirLayers)
{
    struct Layout
    {
        const wchar_t* path;
        const wchar_t* picture;
        base::Rect rect; // of the picture
        const wchar_t* textElement;
        float textX, textY;
    };
    const Layout layouts[] = {
        {L"data/gui/dialog", L"title", {10, 20, 8, 8}, L"label", 30, 40},
        {L"data/gui/screen", L"menu/play", {3, 4, 6, 5}, L"title", 1, 28},
    };
    for (const Layout& l : layouts)
    {
        for (const bool mounted : {false, true})
        {
            SCOPED_TRACE(testing::Message() << (mounted ? "pack " : "disk ") << std::string(l.path, l.path + 15));
            Use(mounted);
            layer::Layer parent;
            const auto image = gui::LoadImageLayer(l.path, l.picture, &parent);
            ExpectPlaced(image, static_cast<float>(l.rect.x), static_cast<float>(l.rect.y), &parent);
            ASSERT_NE(image.layer->GetImage(), nullptr);
            EXPECT_EQ(image.layer->GetImage()->GetWidth(), static_cast<unsigned>(l.rect.w));
            ASSERT_NE(image.info, nullptr);
            EXPECT_EQ(image.info->rect.h, l.rect.h);

            const auto bar = gui::LoadProgressLayer(l.path, l.picture, &parent);
            ExpectPlaced(bar, static_cast<float>(l.rect.x), static_cast<float>(l.rect.y), &parent);
            EXPECT_NE(bar.layer->GetImage(), nullptr);
            EXPECT_EQ(bar.layer->GetMax(), 0u);

            // The element's description is the caller's: it outlives the layout closed in the call.
            const auto text = gui::LoadTextLayer(l.path, l.textElement, L"Hi", &parent);
            ExpectPlaced(text, l.textX, l.textY, &parent);
            ASSERT_NE(text.info, nullptr);
            EXPECT_EQ(text.info->name, l.textElement);
            EXPECT_EQ(text.layer->GetText(), L"Hi");
            EXPECT_EQ(text.layer->GetFont().Get(), gui::GuiDefaults::GetFont().Get());
            EXPECT_EQ(parent.GetChildren().size(), 3u);

            const auto loose = gui::LoadTextLayer(l.path, L"nothing", L"x", nullptr);
            ExpectPlaced(loose, 0, 0, nullptr);
            EXPECT_EQ(loose.info, nullptr);
            delete loose.layer;
            parent.DeleteChildren(true);
        }
    }
}

TEST_F(LayoutLayersTest, AnOpenFolderServesSeveralLayersAndAMissingPictureLeavesAnEmptyLayer)
{
    Use(false);
    const std::unique_ptr<file::ImageContainer> folder = OpenLayout(L"data/gui/dialog");
    ASSERT_NE(folder, nullptr);
    const auto title = gui::CreateImageLayer(folder.get(), L"title", nullptr);
    ExpectPlaced(title, 10, 20, nullptr);
    EXPECT_NE(title.layer->GetImage(), nullptr);

    const auto ghost = gui::CreateImageLayer(folder.get(), L"ghost", nullptr);
    ExpectPlaced(ghost, 7, 8, nullptr); // where the layout has it, without a picture
    EXPECT_EQ(ghost.layer->GetImage(), nullptr);
    EXPECT_TRUE(LogMentions(L"'ghost' cannot be made"));

    const auto unknown = gui::CreateProgressLayer(folder.get(), L"unknown", nullptr);
    ExpectPlaced(unknown, 0, 0, nullptr);
    EXPECT_EQ(unknown.info, nullptr);

    const auto text = gui::CreateTextLayer(folder.get(), L"label", L"", nullptr);
    ExpectPlaced(text, 30, 40, nullptr);
    for (layer::Layer* made : {static_cast<layer::Layer*>(title.layer), static_cast<layer::Layer*>(ghost.layer),
                               static_cast<layer::Layer*>(unknown.layer), static_cast<layer::Layer*>(text.layer)})
        delete made;
}

TEST_F(LayoutLayersTest, AnEmptyLayerIsAPictureWithoutPixelsInEitherKindOfLayout)
{
    struct Layout
    {
        const wchar_t* path;
        const wchar_t* empty; // a layer of 0 × 0 without a picture file
        int x, y;
        const wchar_t* other; // a layer read after it
    };
    const Layout layouts[] = {
        {L"data/gui/dialog", L"blank", 5, 6, L"title"},
        {L"data/gui/flat.psd", L"play", 3, 4, L"pivot|center"},
    };
    for (const Layout& l : layouts)
    {
        for (const bool mounted : {false, true})
        {
            SCOPED_TRACE(testing::Message() << (mounted ? "pack " : "disk ") << std::string(l.path, l.path + 15));
            Use(mounted);
            const std::unique_ptr<file::ImageContainer> layout = OpenLayout(l.path);
            ASSERT_NE(layout, nullptr);
            const auto made = gui::CreateImageLayer(layout.get(), l.empty, nullptr);
            const std::unique_ptr<layer::ImageLayer> owned(made.layer);
            ExpectPlaced(made, static_cast<float>(l.x), static_cast<float>(l.y), nullptr);
            EXPECT_FALSE(LogMentions(L"cannot be made")) << "no error";
            EXPECT_FALSE(LogMentions(L"Texture"));
            const render::Image* image = owned->GetImage();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetWidth(), 0u) << "nothing to draw";
            EXPECT_EQ(image->GetHeight(), 0u);
            EXPECT_EQ(image->HitTest(0, 0), 0);
            const auto* texture = static_cast<const test::RecordingTexture*>(image->GetTexture());
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->pixels, std::vector<std::uint32_t>{0u}) << "one transparent pixel";
            EXPECT_NE(layout->GetImageInfo(l.other), nullptr) << "the other layers are there";
            EXPECT_NE(layout->GetImageInfo(l.empty), nullptr);
        }
    }
}

TEST_F(LayoutLayersTest, ALayoutThatCannotBeOpenedGivesNoLayerAndALogLine)
{
    Use(false);
    layer::Layer parent;
    EXPECT_EQ(gui::LoadImageLayer(L"data/gui/none", L"title", &parent).layer, nullptr);
    EXPECT_EQ(gui::LoadProgressLayer(L"data/gui/none", L"title", &parent).layer, nullptr);
    const auto text = gui::LoadTextLayer(L"data/gui/none", L"label", L"Hi", &parent);
    EXPECT_EQ(text.layer, nullptr);
    EXPECT_EQ(text.info, nullptr);
    EXPECT_TRUE(parent.GetChildren().empty());
    EXPECT_TRUE(LogMentions(L"'data/gui/none' cannot be opened"));
}

TEST_F(LayoutLayersTest, WithoutARenderPictureLayersAreEmpty)
{
    Use(false);
    gui::GuiDefaults::SetRender(nullptr);
    const auto title = gui::LoadImageLayer(L"data/gui/dialog", L"title", nullptr);
    ExpectPlaced(title, 10, 20, nullptr);
    EXPECT_EQ(title.layer->GetImage(), nullptr);
    EXPECT_TRUE(LogMentions(L"no render"));
    delete title.layer;
}

TEST_F(LayoutLayersTest, GuiTextsComeFromTheLanguageTablesGuiSection)
{
    mFolder.WriteFile("data/en_lang.xml",
                      R"(<Lang><GUI><T id="Play">Play!</T></GUI><Other><T id="Quit">Q</T></Other></Lang>)");
    lang::Lang::Instance()->Load(L"data/en_lang.xml");
    EXPECT_EQ(gui::GetGuiText(L"Play"), L"Play!");
    EXPECT_EQ(gui::GetGuiText(L"Quit"), L"???");
}

} // namespace
