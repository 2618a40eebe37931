#include "Core/File/PsdFile.h"

#include "Core/Base/ImageInfo.h"
#include "Core/File/ImageFileInfo.h"
#include "Tests/Support/LayoutFixture.h"
#include "Tests/Support/PsdFixtures.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Names = std::vector<std::wstring>;

class PsdFileTest : public test::LayoutFixture
{
protected:
    /// The layouts' Photoshop files under data/gui/, and the pack of them.
    void WriteLayouts()
    {
        mFolder.WriteFile("data/gui/rle.psd", test::ReadFixture("layout_rle.psd"));
        mFolder.WriteFile("data/gui/raw.psd", test::ReadFixture("layout_raw.psd"));
        mFolder.WriteFile("data/gui/zip.psd", test::ReadFixture("layout_zip.psd"));
        PackData();
    }

    static Names LayerNames(const file::ImageContainer& layout)
    {
        Names names;
        for (int i = 0; i < layout.GetLayerCount(); ++i)
            names.push_back(layout.GetLayer(i)->name);
        return names;
    }
};

// The fixtures' layers from the top-most down, the background left out, with their records.
const Names kLayerNames = {L"title", L"\u00e9toile", L"pivot|center", L"hit|box", L"menu/quit", L"menu/play"};
const int kRecords[] = {8, 7, 6, 5, 3, 2};

TEST_F(PsdFileTest, LayoutsReadAlikeFromDiskAndPackInEveryCompression)
{
    WriteLayouts();
    const std::vector<test::FixtureLayer>& records = test::LayoutFixtureLayers();
    for (const bool mounted : {false, true})
    {
        UseData(mounted);
        for (const std::wstring file : {L"rle", L"raw", L"zip"})
        {
            SCOPED_TRACE(testing::PrintToString(file) + (mounted ? " in the pack" : " on disk"));
            const auto layout = OpenLayout(L"data/gui/" + file);
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(layout->GetRootPath(), L"data/gui/" + file + L".psd/");
            ASSERT_EQ(LayerNames(*layout), kLayerNames);
            for (std::size_t i = 0; i < kLayerNames.size(); ++i)
            {
                SCOPED_TRACE(testing::PrintToString(kLayerNames[i]));
                const test::FixtureLayer& record = records[kRecords[i]];
                const base::ImageInfo* info = layout->GetImageInfo(kLayerNames[i]);
                ASSERT_EQ(info, layout->GetLayer(static_cast<int>(i)));
                EXPECT_EQ(info->index, kRecords[i]);
                EXPECT_EQ(info->opacity, record.opacity);
                EXPECT_TRUE(info->isRaw);
                EXPECT_FALSE(info->isAtlas);
                EXPECT_EQ(info->scale, 1.0f);
                EXPECT_EQ(test::PixelBytes(test::FixturePixels(record)), ReadLayer(*layout, kLayerNames[i]));
                const bool marker = kLayerNames[i].find(L'|') != std::wstring::npos;
                EXPECT_EQ(info->isImage, !marker);
                // A centre marker is the point at the middle of its rectangle (10, 20, 5, 7).
                const base::Rect rect = kLayerNames[i] == L"pivot|center" ? base::Rect(12, 23, 0, 0) : record.rect;
                EXPECT_EQ(std::vector<int>({info->rect.x, info->rect.y, info->rect.w, info->rect.h}),
                          std::vector<int>({rect.x, rect.y, rect.w, rect.h}));
            }
        }
    }
    EXPECT_TRUE(LogMentions(L"Layers count: 9"));
}

TEST_F(PsdFileTest, TheLayerIsItsOwnImageFile)
{
    WriteLayouts();
    const wchar_t* const extensions[] = {L"", L".png", L""};
    for (const bool mounted : {false, true})
    {
        SCOPED_TRACE(mounted ? "pack" : "disk");
        UseData(mounted);
        const auto layout = OpenLayout(L"data/gui/rle");
        ASSERT_NE(layout, nullptr);
        int index = -1;
        const std::unique_ptr<file::ImageFileInfo> info = layout->OpenImageFile(L"menu/play", extensions, 3, &index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(index, 2); // the last bare-name entry
        EXPECT_EQ(info->GetFileName(), L"play");
        EXPECT_EQ(info->GetResolvedName(), L"menu/play");
        EXPECT_EQ(info->GetContainer(), layout.get());
        EXPECT_EQ(info->IsInArchive(), mounted);
        EXPECT_EQ(info->rect.w, 6);
        EXPECT_EQ(test::ReadAllBytes(*info->Open()), ReadLayer(*layout, L"menu/play"));

        index = -1;
        EXPECT_NE(layout->OpenImageFile(L"title", extensions + 1, 1, &index), nullptr);
        EXPECT_EQ(index, -1); // no bare-name entry to point at
        EXPECT_NE(layout->OpenFile(L"title", nullptr, 0, nullptr), nullptr);
    }
}

TEST_F(PsdFileTest, LookupsIgnoreCaseAndOtherNamesFindNothing)
{
    WriteLayouts();
    const auto layout = OpenLayout(L"data/gui/rle");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetImageInfo(L"MENU/Play"), layout->GetImageInfo(L"menu/play"));
    EXPECT_NE(ReadLayer(*layout, L"TITLE"), "<none>");
    const std::unique_ptr<file::ImageFileInfo> info = layout->OpenImageFile(L"\u00c9TOILE", nullptr, 0, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetResolvedName(), L"\u00e9toile");

    for (const std::wstring name : {L"menu", L"Background", L"menu/", L"none"})
    {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(layout->GetImageInfo(name), nullptr);
        EXPECT_EQ(ReadLayer(*layout, name), "<none>");
        EXPECT_EQ(layout->OpenImageFile(name, nullptr, 0, nullptr), nullptr);
    }
    EXPECT_EQ(layout->GetLayer(-1), nullptr);
    EXPECT_EQ(layout->GetLayer(6), nullptr);
    Names names;
    EXPECT_EQ(layout->FindFiles(L"menu", true, names, true), 0);
    EXPECT_EQ(layout->FindDirectories(L"", names, true), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(layout->FileExists(L"title"));
    EXPECT_FALSE(layout->ImageExists(L"title"));
    EXPECT_FALSE(layout->IsDirectory(L"menu"));
}

TEST_F(PsdFileTest, ANameHeldAgainInAnyCaseKeepsTheFirstLayer)
{
    // layout_zip.psd has Pascal names only: "quit" becomes "Play", above "play" in the folder.
    std::string bytes = test::ReadFixture("layout_zip.psd");
    bytes.replace(bytes.find("quit"), 4, "Play");
    mFolder.WriteFile("data/gui/twice.psd", bytes);
    const auto layout = OpenLayout(L"data/gui/twice");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(LayerNames(*layout), (Names{L"title", L"\u00e9toile", L"pivot|center", L"hit|box", L"menu/Play"}));
    EXPECT_EQ(layout->GetImageInfo(L"menu/play")->index, 3);
    EXPECT_EQ(layout->GetLayer(5), nullptr);
    EXPECT_TRUE(LogMentions(L"a second layer named menu/play is left out"));
}

TEST_F(PsdFileTest, AFileThatCannotBeReadGivesAnEmptyLayout)
{
    const std::string rle = test::ReadFixture("layout_rle.psd");
    for (const std::string& bytes : {std::string(), std::string("not a picture"), rle.substr(0, rle.size() / 2)})
    {
        SCOPED_TRACE(bytes.size());
        RestartEngine();
        mFolder.WriteFile("data/gui/bad.psd", bytes);
        const auto layout = OpenLayout(L"data/gui/bad");
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->GetLayerCount(), 0);
        EXPECT_EQ(layout->GetLayer(0), nullptr);
        EXPECT_TRUE(LogMentions(L"Layout data/gui/bad.psd is not a Photoshop file this engine reads"));
    }
    EXPECT_EQ(OpenLayout(L"data/gui/none"), nullptr);
}

} // namespace
