#include "Core/File/FileManager.h"

#include "Core/File/Archiver.h"
#include "Core/File/FileInfo.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/PackBytes.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Names = std::vector<std::wstring>;

class FileManagerTest : public test::DiskFixture
{
protected:
    static file::FileManager* Files() { return file::FileManager::Instance(); }

    /// The bytes of path read through the file manager; "<none>" when it is not found.
    static std::string Read(const std::wstring& path)
    {
        const std::unique_ptr<file::FileInfo> info = Files()->OpenFile(path, nullptr, 0, nullptr);
        if (!info)
            return "<none>";
        const base::StreamHolder stream = info->Open();
        return stream ? test::ReadAllBytes(*stream) : "<no stream>";
    }

    /// The same files under data/ on disk and, in "data.dat", without the prefix.
    void MakeDataFolderAndPack(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::vector<test::PackFile> packed;
        for (const auto& [name, body] : files)
        {
            mFolder.WriteFile("data/" + name, "disk " + body);
            packed.push_back({std::u16string(name.begin(), name.end()), "pack " + body});
        }
        mFolder.WriteFile("data.dat", test::PackBytes(packed));
    }

    static Names Sorted(Names names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileManagerTest, OpenFileProbesTheExtensionListOnDiskAndInPacks)
{
    mFolder.WriteFile("data/music/a.ogg", "disk a");
    mFolder.WriteFile("data.dat", test::PackBytes({{u"music/a.ogg", "pack a"}}));
    const wchar_t* const extensions[] = {L"", L".ogg", L".wav"};
    for (const bool mounted : {false, true})
    {
        SCOPED_TRACE(mounted ? "pack" : "disk");
        RestartEngine();
        if (mounted)
            Files()->Mount(L"data/", L"data.dat");
        int index = -1;
        const std::unique_ptr<file::FileInfo> info = Files()->OpenFile(L"data/music/a", extensions, 3, &index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(info->GetFileName(), L"a");
        EXPECT_EQ(info->GetResolvedName(), mounted ? L"music/a.ogg" : L"data/music/a.ogg");
        EXPECT_EQ(info->IsInArchive(), mounted);
        EXPECT_EQ(test::ReadAllBytes(*info->Open()), mounted ? "pack a" : "disk a");
        EXPECT_TRUE(Files()->FileExists(L"data/music/a", extensions, 3, nullptr));

        EXPECT_EQ(Files()->OpenFile(L"data/music/a", nullptr, 0, nullptr), nullptr);
        EXPECT_EQ(Files()->OpenFile(L"data/music/a", extensions + 2, 1, &index), nullptr);
        EXPECT_EQ(Files()->OpenFile(L"data/music", nullptr, 0, nullptr), nullptr); // a folder
    }
}

TEST_F(FileManagerTest, MountServesThePackOnlyWhileItExists)
{
    mFolder.WriteFile("data/x.png", "disk");
    mFolder.WriteFile("Data/x.png", "other case");
    Files()->Mount(L"data/", L"data.dat");
    EXPECT_EQ(Read(L"data/x.png"), "disk");

    mFolder.WriteFile("data.dat", test::PackBytes({{u"x.png", "pack"}}));
    EXPECT_EQ(Read(L"data/x.png"), "pack");
    EXPECT_EQ(Read(L"Data/x.png"), "other case"); // the prefix compare is exact

    std::filesystem::remove(mFolder.Path() / "data.dat");
    EXPECT_EQ(Read(L"data/x.png"), "disk");
}

TEST_F(FileManagerTest, ListingsNormaliseTheFolderOnDiskAndInPacks)
{
    MakeDataFolderAndPack(
        {{"gui/a.png", "a"}, {"gui/sub/b.png", "b"}, {"gui/sub/deeper/c.png", "c"}, {"top.txt", "t"}});
    for (const bool mounted : {false, true})
    {
        SCOPED_TRACE(mounted ? "pack" : "disk");
        RestartEngine();
        if (mounted)
            Files()->Mount(L"data/", L"data.dat");
        Names names;
        EXPECT_EQ(Files()->FindFiles(L"data\\gui\\", true, names, true), 0);
        EXPECT_EQ(Sorted(names), (Names{L"a.png", L"sub/b.png", L"sub/deeper/c.png"}));
        names.clear();
        Files()->FindFiles(L"data/gui", true, names, false);
        EXPECT_EQ(Sorted(names), (Names{L"data/gui/a.png", L"data/gui/sub/b.png", L"data/gui/sub/deeper/c.png"}));
        names.clear();
        Files()->FindFiles(L"data/gui/", false, names, true);
        EXPECT_EQ(names, (Names{L"a.png"}));
        names.clear();
        Files()->FindFiles(L"data", false, names, true);
        EXPECT_EQ(names, (Names{L"top.txt"}));

        names.clear();
        EXPECT_EQ(Files()->FindDirectories(L"data\\gui", names, true), 0);
        EXPECT_EQ(names, (Names{L"sub"}));
        names.clear();
        Files()->FindDirectories(L"data/", names, false);
        EXPECT_EQ(names, (Names{L"data/gui"}));

        names = {L"kept"};
        EXPECT_EQ(Files()->FindFiles(L"data/none", true, names, true), 0);
        Files()->FindDirectories(L"data/none", names, true);
        EXPECT_EQ(names, (Names{L"kept"}));
    }
}

TEST_F(FileManagerTest, FoldersAndFilesAreToldApart)
{
    MakeDataFolderAndPack({{"gui/a.png", "a"}});
    for (const bool mounted : {false, true})
    {
        SCOPED_TRACE(mounted ? "pack" : "disk");
        RestartEngine();
        if (mounted)
            Files()->Mount(L"data/", L"data.dat");
        EXPECT_TRUE(Files()->IsDirectory(L"data/gui"));
        EXPECT_FALSE(Files()->IsDirectory(L"data/gu"));
        EXPECT_FALSE(Files()->IsDirectory(L"data/gui/a.png"));
        EXPECT_TRUE(Files()->FileExists(L"data/gui/a.png", nullptr, 0, nullptr));
        EXPECT_FALSE(Files()->FileExists(L"data/gui", nullptr, 0, nullptr));
        EXPECT_FALSE(Files()->FileExists(L"data/GUI/a.png", nullptr, 0, nullptr)); // case-sensitive
    }
}

TEST_F(FileManagerTest, MountsOrderByUtf16AndTheShorterPrefixIsTriedFirst)
{
    Files()->Mount(L"\uE000/", L"e.dat");
    Files()->Mount(L"\U00010000/", L"s.dat");
    Files()->Mount(L"data/gui/", L"gui.dat");
    Files()->Mount(L"data/", L"old.dat");
    Files()->Mount(L"data/", L"data.dat"); // mounted again: the new pack
    Names prefixes;
    for (const auto& mount : Files()->GetMounts())
        prefixes.push_back(mount.first + L"=" + mount.second);
    EXPECT_EQ(prefixes, (Names{L"data/=data.dat", L"data/gui/=gui.dat", L"\U00010000/=s.dat", L"\uE000/=e.dat"}));

    mFolder.WriteFile("gui.dat", test::PackBytes({{u"x.txt", "inner"}}));
    EXPECT_EQ(Read(L"data/gui/x.txt"), "inner");
    mFolder.WriteFile("data.dat", test::PackBytes({{u"gui/x.txt", "outer"}}));
    EXPECT_EQ(Read(L"data/gui/x.txt"), "outer");
}

struct LayoutCase
{
    const char* name;
    std::wstring path;
    bool found;
    bool isFolder;
    std::wstring resolved;
};

TEST_F(FileManagerTest, LayoutsAreFoldersThenPhotoshopFilesThenPlainFiles)
{
    const std::vector<LayoutCase> cases = {
        {"folder", L"data/gui/menu", true, true, L"gui/menu"},
        {"photoshop file", L"data/gui/title", true, false, L"gui/title.psd"},
        {"plain file", L"data/gui/plain", true, false, L"gui/plain"},
        {"folder before a file", L"data/gui/both", true, true, L"gui/both"},
        {"nothing", L"data/gui/none", false, false, L""},
    };
    MakeDataFolderAndPack({{"gui/menu/layers.xml", "l"},
                           {"gui/title.psd", "p"},
                           {"gui/plain", "f"},
                           {"gui/both.psd", "p"},
                           {"gui/both/layers.xml", "l"}});
    for (const bool mounted : {false, true})
    {
        RestartEngine();
        if (mounted)
            Files()->Mount(L"data/", L"data.dat");
        for (const LayoutCase& c : cases)
        {
            SCOPED_TRACE(std::string(mounted ? "pack, " : "disk, ") + c.name);
            file::FileContainer::ImageContainerSource source;
            EXPECT_EQ(Files()->LocateImageContainer(c.path, source), c.found);
            if (!c.found)
                continue;
            EXPECT_EQ(source.isFolder, c.isFolder);
            EXPECT_EQ(source.path, mounted ? c.resolved : L"data/" + c.resolved);
            EXPECT_EQ(source.container->IsArchive(), mounted);
        }
    }
}

TEST_F(FileManagerTest, DiskOperationsReportTheirOutcome)
{
    mFolder.WriteFile("a.txt", "a");
    EXPECT_EQ(Files()->CreateDirectory(L"new"), 0);
    EXPECT_EQ(Files()->CreateDirectory(L"new"), 1);
    EXPECT_EQ(Files()->MoveFile(L"a.txt", L"new/b.txt"), 0);
    EXPECT_EQ(Files()->MoveFile(L"a.txt", L"new/b.txt"), 1);
    EXPECT_EQ(Files()->SetCurrentDirectory(L"new"), 0);
    EXPECT_EQ(Files()->DeleteFile(L"b.txt"), 0);
    EXPECT_EQ(Files()->DeleteFile(L"b.txt"), 1);
    EXPECT_EQ(Files()->SetCurrentDirectory(L"none"), 1);
    EXPECT_EQ(Files()->GetRootPath(), L"");
}

} // namespace
