#include "Framework/LayoutPictures.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Render/Image.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

/// The layout "data/gui/dialog" on disk: the pictures "back", "end/a", "end/b" and "start/c", and
/// "end/label", the place of a text without a picture.
class LayoutPicturesTest : public test::LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        mFolder.WriteFile("data/gui/dialog/layers.xml", R"(<Layers>
  <Layer name="back" x="0" y="0" width="8" height="8" ind="0"/>
  <Layer name="end/a" x="1" y="2" width="8" height="8" ind="1"/>
  <Layer name="end/label" x="3" y="4" width="50" height="10" ind="2"/>
  <Layer name="end/b" x="5" y="6" width="8" height="8" ind="3"/>
  <Layer name="start/c" x="7" y="8" width="8" height="8" ind="4"/>
</Layers>)");
        for (const char* picture : {"back", "end/a", "end/b", "start/c"})
            test::WriteImageFixture(mFolder, std::string("data/gui/dialog/") + picture + ".png", "picture.png");
        UseData(false);
        gui::GuiDefaults::SetRender(&mRender);
    }

    void TearDown() override
    {
        gui::GuiDefaults::SetRender(nullptr);
        LayoutFixture::TearDown();
    }

    /// The device textures alive.
    std::size_t Textures() const { return mRender.GetTextures().size(); }
    /// The pictures decoded into textures so far.
    std::size_t Decoded() const
    {
        return static_cast<std::size_t>(std::count_if(mRender.events.begin(), mRender.events.end(),
                                                      [](const std::string& event)
                                                      { return event.starts_with("InitFromImageData"); }));
    }

    test::RecordingRender mRender;
};

TEST_F(LayoutPicturesTest, HeldPicturesServeWhatIsBuiltLaterAndGoWithTheLastShare)
{
    gui::LayoutPictures pictures;
    ASSERT_EQ(pictures.Hold(L"data/gui/dialog", {L"back", L"end/"}), OB_OK);
    EXPECT_EQ(pictures.GetCount(), 3u) << "back, end/a and end/b; the text's place is no picture";
    EXPECT_EQ(Textures(), 3u);
    EXPECT_FALSE(LogMentions(L"cannot")) << "nothing is logged for the place without a picture";

    // A layer built from the layout takes the picture held: nothing is loaded again.
    const std::unique_ptr<file::ImageContainer> layout = OpenLayout(L"data/gui/dialog");
    ASSERT_NE(layout, nullptr);
    const std::unique_ptr<layer::ImageLayer> a(gui::CreateImageLayer(layout.get(), L"end/a", nullptr).layer);
    ASSERT_NE(a->GetImage(), nullptr);
    EXPECT_EQ(a->GetImage()->GetWidth(), 8u);
    EXPECT_EQ(Textures(), 3u);
    EXPECT_EQ(Decoded(), 3u);

    // Holding other pictures lets go of the former ones, but a picture in both is not decoded
    // again, and one still shown stays.
    ASSERT_EQ(pictures.Hold(L"data/gui/dialog", {L"back", L"start/"}), OB_OK);
    EXPECT_EQ(pictures.GetCount(), 2u);
    EXPECT_EQ(Textures(), 3u) << "back, start/c, and end/a shown by its layer";
    EXPECT_EQ(Decoded(), 4u) << "start/c alone";

    pictures.Release();
    EXPECT_EQ(pictures.GetCount(), 0u);
    EXPECT_EQ(Textures(), 1u) << "end/a stays while its layer shows it";
}

TEST_F(LayoutPicturesTest, WhatCannotBeHeldIsLoggedAndLetsGoOfTheFormerPictures)
{
    gui::LayoutPictures pictures;
    ASSERT_EQ(pictures.Hold(L"data/gui/dialog", {L"end/"}), OB_OK);
    ASSERT_EQ(Textures(), 2u);

    EXPECT_EQ(pictures.Hold(L"data/gui/missing", {L""}), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"'data/gui/missing' cannot be opened"));
    EXPECT_EQ(pictures.GetCount(), 0u);
    EXPECT_EQ(Textures(), 0u);

    gui::GuiDefaults::SetRender(nullptr);
    EXPECT_EQ(pictures.Hold(L"data/gui/dialog", {L""}), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"no render"));
    EXPECT_EQ(pictures.GetCount(), 0u);
}

} // namespace
