#include "Tools/DataGen/LayoutWriter.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/DataGen/DataSet.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <fstream>
#include <sstream>

// The layout writer on its own: what it writes for pictures and areas, and the names it refuses.

namespace
{

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png)
{
    const auto word = [&](std::size_t at)
    {
        return static_cast<int>(static_cast<unsigned char>(png[at]) << 24 |
                                static_cast<unsigned char>(png[at + 1]) << 16 |
                                static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    };
    return png.size() < 24 ? std::make_pair(0, 0) : std::make_pair(word(16), word(20));
}

class LayoutWriterTest : public ::testing::Test
{
protected:
    test::TempFolder mFolder;
    datagen::DataSet mSet{mFolder.Path()};
};

TEST_F(LayoutWriterTest, ListsEveryElementAndDrawsEachPictureAtItsListedSize)
{
    datagen::LayoutWriter layout("data/gui/sample");
    layout.Picture("buttons/play/in", {10, -20, 30, 12},
                   [](datagen::Canvas& canvas)
                   {
                       canvas.SetColor(datagen::Rgba::Hex(0xFF0000));
                       cairo_paint(canvas.Cr());
                   });
    layout.Area("title_txt", {5, 6, 7, 8});
    layout.Point("centre", 50, 60);
    ASSERT_TRUE(layout.Write(mSet));
    EXPECT_EQ(mSet.FailureCount(), 0);

    tinyxml2::XMLDocument document;
    const std::string text = Read(mFolder.Path() / "data/gui/sample/layers.xml");
    ASSERT_EQ(document.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* layer = document.FirstChildElement("Layers")->FirstChildElement("Layer");
    struct Expected
    {
        const char* name;
        int x, y, w, h;
    };
    const Expected expected[] = {
        {"buttons/play/in", 10, -20, 30, 12}, {"title_txt", 5, 6, 7, 8}, {"centre", 50, 60, 0, 0}};
    for (const Expected& e : expected)
    {
        ASSERT_NE(layer, nullptr) << e.name;
        EXPECT_STREQ(layer->Attribute("name"), e.name);
        EXPECT_EQ(layer->IntAttribute("x"), e.x) << e.name;
        EXPECT_EQ(layer->IntAttribute("y"), e.y) << e.name;
        EXPECT_EQ(layer->IntAttribute("width"), e.w) << e.name;
        EXPECT_EQ(layer->IntAttribute("height"), e.h) << e.name;
        layer = layer->NextSiblingElement("Layer");
    }
    EXPECT_EQ(layer, nullptr);
    EXPECT_EQ(PngSize(Read(mFolder.Path() / "data/gui/sample/buttons/play/in.png")), std::make_pair(30, 12));
    // Rectangles have no picture.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "data/gui/sample/title_txt.png"));
    EXPECT_EQ(layout.Find("title_txt").Right(), 12);
    EXPECT_EQ(layout.Find("missing").width, 0);
}

TEST_F(LayoutWriterTest, RefusesWhatTheGameCouldNotLookUpAndWritesNothing)
{
    struct Case
    {
        const char* why;
        void (*add)(datagen::LayoutWriter&);
    };
    const Case refused[] = {
        {"a repeated name",
         [](datagen::LayoutWriter& l)
         {
             l.Area("a", {});
             l.Area("a", {});
         }},
        {"a marker suffix", [](datagen::LayoutWriter& l) { l.Area("field/chips/red_c|center", {}); }},
        {"a box suffix", [](datagen::LayoutWriter& l) { l.Area("hit|box", {}); }},
        {"an empty name", [](datagen::LayoutWriter& l) { l.Area("", {}); }},
        {"a folder's name", [](datagen::LayoutWriter& l) { l.Area("buttons/", {}); }},
        {"a picture of no size",
         [](datagen::LayoutWriter& l) {
             l.Picture("empty", {0, 0, 0, 5}, [](datagen::Canvas&) {});
         }},
    };
    for (const Case& c : refused)
    {
        test::TempFolder folder;
        datagen::DataSet set(folder.Path());
        datagen::LayoutWriter layout("data/gui/bad");
        c.add(layout);
        EXPECT_FALSE(layout.Write(set)) << c.why;
        EXPECT_GT(set.FailureCount(), 0) << c.why;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data/gui/bad/layers.xml")) << c.why;
    }
}

} // namespace
