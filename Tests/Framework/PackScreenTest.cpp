#include "Framework/PackScreen.h"

#include "Core/File/FileManager.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

/// The little-endian 32-bit word at offset of bytes.
std::uint32_t Word(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(i)));
    return value;
}

using PackScreenTest = test::DiskFixture;

TEST_F(PackScreenTest, BuildsThePartsExampleTheSameEveryTime)
{
    mFolder.WriteFile("data/b.txt", "bbb");
    mFolder.WriteFile("data/sub/a.txt", "aa");
    gui::PackScreen screen(L"data");
    ASSERT_EQ(screen.BuildPack(L"data/", L"data.dat"), 0);
    const std::string pack = mFolder.ReadFile("data.dat");
    ASSERT_EQ(pack.size(), 81u);
    // b.txt first (UTF-16 order): its size and offset follow its 5-unit name.
    const std::size_t first = 14 + 4 + 10;
    EXPECT_EQ(Word(pack, first), 3u);
    EXPECT_EQ(Word(pack, first + 4), 76u);
    const std::size_t second = first + 13 + 4 + 18;
    EXPECT_EQ(Word(pack, second), 2u);
    EXPECT_EQ(Word(pack, second + 4), 79u);
    EXPECT_EQ(pack.substr(76), "bbbaa");

    ASSERT_EQ(screen.BuildPack(L"data/", L"data.dat"), 0);
    EXPECT_EQ(mFolder.ReadFile("data.dat"), pack) << "the old pack is neither listed nor read";

    mFolder.WriteFile("empty/.keep", "");
    std::filesystem::remove(mFolder.Path() / "empty/.keep");
    ASSERT_EQ(screen.BuildPack(L"empty/", L"empty.dat"), 0);
    EXPECT_EQ(mFolder.ReadFile("empty.dat").size(), 14u);
}

TEST_F(PackScreenTest, PacksEveryMountInOrderAndStopsAtTheFirstFailure)
{
    mFolder.WriteFile("a/one.txt", "1");
    mFolder.WriteFile("c/three.txt", "3");
    mFolder.WriteFile("b.dat", "the old b pack");
    file::FileManager* files = file::FileManager::Instance();
    files->Mount(L"c/", L"c.dat");
    files->Mount(L"a/", L"a.dat");
    gui::PackScreen screen(L"ignored");
    ASSERT_EQ(screen.Init(), OB_OK);
    EXPECT_TRUE(mFolder.Exists("a.dat"));
    EXPECT_TRUE(mFolder.Exists("c.dat"));
    EXPECT_TRUE(LogMentions(L"The pack a.dat of a/ is built"));

    // b/ does not exist: its pack fails, c/ after it is not built again.
    std::filesystem::remove(mFolder.Path() / "c.dat");
    files->Mount(L"b/", L"b.dat");
    EXPECT_EQ(screen.Init(), OB_FAIL);
    EXPECT_EQ(mFolder.ReadFile("b.dat"), "the old b pack");
    EXPECT_FALSE(mFolder.Exists("c.dat"));
    EXPECT_TRUE(LogMentions(L"The pack b.dat of b/ could not be built; the old pack is left as it was"));
}

TEST_F(PackScreenTest, NothingMountedIsSaid)
{
    gui::PackScreen screen(L"data");
    EXPECT_EQ(screen.Init(), OB_OK);
    EXPECT_TRUE(LogMentions(L"nothing to pack"));
}

} // namespace
