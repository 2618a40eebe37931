#include "Core/File/PsdFolder.h"

#include "Core/Base/ImageInfo.h"
#include "Core/File/ImageFileInfo.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using Names = std::vector<std::wstring>;

const char* const kMenuLayers = R"(<?xml version="1.0" encoding="UTF-8"?>
<Layers>
  <Layer name="back" x="0" y="0" width="1024" height="768" opacity="255" ind="0"/>
  <Layer name="buttons/Play" x="10" y="-20" width="30" height="40" opacity="128" ind="1"/>
  <Layer name="buttons/sub/quit" y="5" width="3" height="4" ind="2"/>
  <Layer name="glow" x="1" y="2" width="3" height="4" opacity="9" ind="3" atlas="atlas.png" tu1="0.25" tv1="0.5" tu2="0.75" tv2="1.0"/>
  <Layer name="BUTTONS/play" x="99" y="99" width="9" height="9" ind="4"/>
</Layers>
)";

const wchar_t* const kExtensions[] = {L"", L".png", L".tga"};

class PsdFolderTest : public test::LayoutFixture
{
protected:
    /// The layout data/gui/menu with its image files, and the pack of it.
    void WriteMenu()
    {
        mFolder.WriteFile("data/gui/menu/layers.xml", kMenuLayers);
        mFolder.WriteFile("data/gui/menu/back.png", "back");
        mFolder.WriteFile("data/gui/menu/buttons/Play.png", "play");
        mFolder.WriteFile("data/gui/menu/buttons/sub/quit.tga", "quit");
        mFolder.WriteFile("data/gui/menu/atlas.png", "atlas");
        PackData();
    }

    /// A layer in one line: name, rectangle, opacity, index and, for an atlas region, its
    /// path and texture rectangle.
    static std::wstring Describe(const base::ImageInfo& info)
    {
        std::wostringstream text;
        text << info.name << L" " << info.rect.x << L"," << info.rect.y << L"," << info.rect.w << L"," << info.rect.h
             << L" o" << info.opacity << L" i" << info.index;
        if (info.isAtlas)
        {
            text << L" " << info.atlasPath << L" " << info.textureRect.u << L"," << info.textureRect.v << L","
                 << info.textureRect.du << L"," << info.textureRect.dv;
        }
        return text.str();
    }

    static Names DescribeAll(const file::ImageContainer& layout)
    {
        Names lines;
        for (int i = 0; i < layout.GetLayerCount(); ++i)
            lines.push_back(Describe(*layout.GetLayer(i)));
        return lines;
    }
};

TEST_F(PsdFolderTest, LayoutsReadAlikeFromDiskAndPack)
{
    WriteMenu();
    for (const bool mounted : {false, true})
    {
        SCOPED_TRACE(mounted ? "pack" : "disk");
        UseData(mounted);
        const auto layout = OpenLayout(L"data/gui/menu");
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->GetRootPath(), L"data/gui/menu/");
        // The atlas corners have v from the bottom: v = 1 - tv2, dv = tv2 - tv1.
        EXPECT_EQ(DescribeAll(*layout), (Names{L"back 0,0,1024,768 o255 i0", L"buttons/Play 10,-20,30,40 o128 i1",
                                               L"buttons/sub/quit 0,5,3,4 o255 i2",
                                               L"glow 1,2,3,4 o9 i3 data/gui/menu/atlas.png 0.25,0,0.5,0.5"}));
        const base::ImageInfo* back = layout->GetImageInfo(L"back");
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->isImage);
        EXPECT_FALSE(back->isRaw);

        int index = -1;
        std::unique_ptr<file::ImageFileInfo> info = layout->OpenImageFile(L"buttons/Play", kExtensions, 3, &index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(info->GetFileName(), L"Play");
        EXPECT_EQ(info->GetResolvedName(), L"buttons/Play.png");
        EXPECT_EQ(info->IsInArchive(), mounted);
        EXPECT_EQ(info->opacity, 128);
        EXPECT_EQ(test::ReadAllBytes(*info->Open()), "play");

        info = layout->OpenImageFile(L"buttons/sub/quit", kExtensions, 3, &index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(index, 2);
        EXPECT_EQ(test::ReadAllBytes(*info->Open()), "quit");
        EXPECT_EQ(layout->OpenImageFile(L"buttons/sub/quit", kExtensions, 2, &index), nullptr); // no such file

        // An atlas region is not looked for as a file of its own.
        index = -1;
        info = layout->OpenImageFile(L"glow", kExtensions, 3, &index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(info->GetResolvedName(), L"glow");
        EXPECT_TRUE(info->isAtlas);
        EXPECT_EQ(test::ReadAllBytes(*layout->OpenStream(L"atlas.png")), "atlas");
    }
}

TEST_F(PsdFolderTest, LookupsIgnoreCaseAndARepeatedNameKeepsTheFirstLayer)
{
    WriteMenu();
    const auto layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);
    // "BUTTONS/play" repeats "buttons/Play": left out, so count and list agree.
    EXPECT_EQ(layout->GetLayerCount(), 4);
    EXPECT_EQ(layout->GetLayer(4), nullptr);
    EXPECT_TRUE(LogMentions(L"a second layer named BUTTONS/play is left out"));

    const base::ImageInfo* play = layout->GetImageInfo(L"BUTTONS/PLAY");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->name, L"buttons/Play");
    EXPECT_EQ(play->rect.x, 10);
    EXPECT_TRUE(layout->FileExists(L"buttons/play"));
    EXPECT_TRUE(layout->ImageExists(L"buttons/play")); // the file of the layer as held
    const std::unique_ptr<file::ImageFileInfo> info = layout->OpenImageFile(L"Buttons/play", kExtensions, 3, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetResolvedName(), L"buttons/Play.png");
    EXPECT_TRUE(layout->IsDirectory(L"Buttons"));

    EXPECT_TRUE(layout->ImageExists(L"atlas")); // a file that is no layer
    EXPECT_FALSE(layout->ImageExists(L"none"));
    EXPECT_FALSE(layout->FileExists(L"buttons"));
    EXPECT_FALSE(layout->IsDirectory(L"butt"));
    EXPECT_FALSE(layout->IsDirectory(L"back"));
    EXPECT_EQ(layout->GetImageInfo(L"buttons/Play.png"), nullptr);
    EXPECT_EQ(layout->OpenImageFile(L"none", kExtensions, 3, nullptr), nullptr);
}

TEST_F(PsdFolderTest, ListingsFollowTheLayerNames)
{
    WriteMenu();
    const auto layout = OpenLayout(L"data/gui/menu");
    ASSERT_NE(layout, nullptr);
    struct Case
    {
        std::wstring folder;
        bool recursive;
        bool relative;
        Names files;
    };
    const Case cases[] = {
        {L"", false, true, {L"back", L"glow"}},
        {L"buttons", false, true, {L"Play"}},
        {L"BUTTONS\\", true, true, {L"Play", L"sub/quit"}},
        {L"buttons/", true, false, {L"buttons/Play", L"buttons/sub/quit"}},
        {L"none", true, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.folder));
        Names files;
        EXPECT_EQ(layout->FindFiles(c.folder, c.recursive, files, c.relative), 0);
        EXPECT_EQ(files, c.files);
    }
    Names folders;
    EXPECT_EQ(layout->FindDirectories(L"", folders, true), 0);
    EXPECT_EQ(folders, Names{L"buttons"});
    folders.clear();
    layout->FindDirectories(L"Buttons", folders, false);
    EXPECT_EQ(folders, Names{L"Buttons/sub"});
}

TEST_F(PsdFolderTest, LayerListsReadTheirAttributesOrDefaults)
{
    struct Case
    {
        const char* name;
        const char* xml; // null: no "layers.xml"
        Names layers;
        const wchar_t* log;
    };
    // clang-format off
    const Case cases[] = {
        {"missing attributes", R"(<Layers><Layer name="a" y="2"/></Layers>)", {L"a 0,2,0,0 o255 i0"}, nullptr},
        {"a layer without name ends the list",
         R"(<Layers><Layer name="a"/><Layer name="b" ind="1"/><Layer x="3"/><Layer name="c"/></Layers>)",
         {L"a 0,0,0,0 o255 i0", L"b 0,0,0,0 o255 i1"},
         L"a Layer without name ends the list at 2 layers"},
        {"an atlas without corners is whole", R"(<Layers><Layer name="a" atlas="sub/at.png"/></Layers>)",
         {L"a 0,0,0,0 o255 i0 data/gui/menu/sub/at.png 0,0,1,1"}, nullptr},
        {"not a number", R"(<Layers><Layer name="a" x="12px" y="1.5" width=" 3" height="4"/></Layers>)",
         {L"a 0,0,0,4 o255 i0"}, L"x=\"12px\" is not a number"},
        {"other elements are skipped", R"(<Layers><Group/><Layer name="a"/></Layers><Layers><Layer name="b"/></Layers>)",
         {L"a 0,0,0,0 o255 i0"}, nullptr},
        {"not XML", R"(<Layers><Layer name="a">)", {}, L"layers.xml is not well-formed XML"},
        {"no Layers", R"(<Layer name="a"/>)", {}, L"layers.xml has no Layers element"},
        {"no layers.xml", nullptr, {}, L"layers.xml cannot be opened"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        mFolder.WriteFile("data/gui/menu/back.png", "back");
        if (c.xml != nullptr)
            mFolder.WriteFile("data/gui/menu/layers.xml", c.xml);
        else
            std::filesystem::remove(mFolder.Path() / "data/gui/menu/layers.xml");
        const auto layout = OpenLayout(L"data/gui/menu");
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(DescribeAll(*layout), c.layers);
        if (c.log != nullptr)
        {
            EXPECT_TRUE(LogMentions(c.log));
        }
    }
}

} // namespace
