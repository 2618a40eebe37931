#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/PackWriter.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace
{

using test::DataFixture;

/// Every file of the data set on disk, relative to the root, "/" between folders.
std::set<std::string> DiskFiles()
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFixture::Root()))
    {
        if (entry.is_regular_file())
            files.insert(std::filesystem::relative(entry.path(), DataFixture::Root()).generic_string());
    }
    return files;
}

class DataSetFilesTest : public DataFixture
{
};

TEST_F(DataSetFilesTest, HoldsEveryFileTheGameOpensForTheseContents)
{
    // The fixed names of the inventory; the files named inside them (pages, sounds, tracks,
    // atlases, logos) are checked with their readers.
    const char* const required[] = {
        "data.dat",         "logo/logo.ini",   "logo/copyright.txt",    "data/en_lang.xml",
        "data/game.xml",    "data/sounds.ini", "data/font/24.fnt",      "data/font/32.fnt",
        "data/font/42.fnt", "data/fx/fx2.ptc", "data/fx/lightning.png", "data/gui/cursor.png",
    };
    const std::set<std::string> files = DiskFiles();
    for (const char* name : required)
        EXPECT_TRUE(files.count(name) == 1) << name;
}

TEST_F(DataSetFilesTest, PicturesCarryAProbedExtensionAndNoStemTwice)
{
    const std::set<std::string> probed = {".dds", ".jpg", ".gif", ".png", ".tga"};
    std::map<std::string, std::string> stems;
    for (const std::string& name : DiskFiles())
    {
        const std::filesystem::path path(name);
        if (!probed.count(path.extension().string()))
            continue;
        const std::string stem = (path.parent_path() / path.stem()).generic_string();
        EXPECT_TRUE(stems.emplace(stem, name).second) << name << " and " << stems[stem] << " share a stem";
        EXPECT_FALSE(std::filesystem::exists(Root() / stem)) << "a file carries the bare name of " << name;
    }
}

TEST_F(DataSetFilesTest, TheNoticeIsOnePlainAsciiLine)
{
    const std::string notice = ReadDisk("logo/copyright.txt");
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1);
    EXPECT_TRUE(std::all_of(notice.begin(), notice.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); }));
}

TEST_F(DataSetFilesTest, TheLogoListNamesLogosThatExist)
{
    const std::string list = ReadDisk("logo/logo.ini");
    ASSERT_EQ(list.rfind("LogoList;", 0), 0u) << list;
    std::stringstream items(list.substr(9));
    std::string item;
    int count = 0;
    while (std::getline(items, item, ','))
    {
        ++count;
        EXPECT_TRUE(std::filesystem::exists(Root() / ("logo/" + item + ".png"))) << item;
    }
    EXPECT_TRUE(count >= 1 && count <= 5) << list;
}

TEST_F(DataSetFilesTest, ThePackHoldsTheFolderAsTheGamesPackWriterWritesIt)
{
    // The game's "--pack" writes the pack with file::PackWriter: the shipped pack must be its bytes.
    test::TempFolder scratch;
    std::filesystem::copy(Root() / "data", scratch.Path() / "data", std::filesystem::copy_options::recursive);
    {
        test::CurrentDirectoryGuard inside(scratch.Path());
        file::PackWriter writer(L"data/", L"data.dat");
        ASSERT_EQ(writer.Write(), OB_OK);
    }
    const std::string shipped = ReadDisk("data.dat");
    EXPECT_TRUE(shipped == scratch.ReadFile("data.dat")) << "data.dat differs from a pack written now";

    // Served through the mount, a file reads as the folder's copy.
    const std::unique_ptr<file::FileInfo> found =
        file::FileManager::Instance()->OpenFile(L"data/sounds.ini", nullptr, 0, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsInArchive());
    ExpectCleanLog();
}

} // namespace
