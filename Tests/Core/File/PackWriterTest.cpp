#include "Core/File/PackWriter.h"

#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Platform/Win32/File.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/PackBytes.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace std::string_literals;
using Names = std::vector<std::wstring>;

struct PackedFile
{
    std::string path; // UTF-8, relative to data/
    std::string body;
};

class PackWriterTest : public test::DiskFixture
{
protected:
    static OBResultEnum Build(const std::wstring& folder = L"data/", const std::wstring& pack = L"data.dat")
    {
        return file::PackWriter(folder, pack).Write();
    }

    void WriteFolder(const std::vector<PackedFile>& files)
    {
        std::filesystem::remove_all(mFolder.Path() / "data");
        std::filesystem::create_directories(mFolder.Path() / "data");
        for (const PackedFile& file : files)
            mFolder.WriteFile("data/" + file.path, file.body);
    }

    /// Reads the files back through the file manager with "data/" mounted on the pack, after
    /// the loose files changed (so they cannot be what is read), and lists the pack.
    void ExpectReadBack(const std::vector<PackedFile>& inIndexOrder)
    {
        Names expectedNames;
        for (const PackedFile& file : inIndexOrder)
        {
            mFolder.WriteFile("data/" + file.path, "changed on disk");
            expectedNames.push_back(base::ToWide(file.path, base::ENCODING_UTF8));
        }
        RestartEngine();
        file::FileManager* files = file::FileManager::Instance();
        files->Mount(L"data/", L"data.dat");
        Names listed;
        files->FindFiles(L"data", true, listed, true);
        EXPECT_EQ(listed, expectedNames);
        for (const PackedFile& file : inIndexOrder)
        {
            SCOPED_TRACE(file.path);
            const auto info =
                files->OpenFile(L"data/" + base::ToWide(file.path, base::ENCODING_UTF8), nullptr, 0, nullptr);
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->IsInArchive());
            EXPECT_EQ(test::ReadAllBytes(*info->Open()), file.body);
        }
    }
};

struct ExampleCase
{
    const char* name;
    std::vector<PackedFile> files; // in index order
    std::string bytes;
};

TEST_F(PackWriterTest, PackExamplesHoldByteForByteBothWays)
{
    const std::string twoFiles = test::PackBytes({{u"b.txt", "bbb"}, {u"sub/a.txt", "aa"}});
    ASSERT_EQ(twoFiles.size(), 81u);
    ASSERT_EQ(twoFiles.substr(32, 4), test::U32(76)); // the offset of b.txt
    ASSERT_EQ(twoFiles.substr(67, 4), test::U32(79)); // the offset of sub/a.txt
    const std::vector<ExampleCase> cases = {
        {"empty folder", {}, "\x06\0\0\0obpack\0\0\0\0"s},
        {"one file",
         {{"a.txt", "hello"}},
         "\x06\0\0\0obpack\x01\0\0\0"s + "\x05\0\0\0a\0.\0t\0x\0t\0"s + "\x05\0\0\0\x29\0\0\0\0\0\0\0\0"s + "hello"},
        {"two files", {{"b.txt", "bbb"}, {"sub/a.txt", "aa"}}, twoFiles},
    };
    for (const ExampleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteFolder(c.files);
        EXPECT_EQ(Build(), OB_OK);
        EXPECT_EQ(mFolder.ReadFile("data.dat"), c.bytes);
        EXPECT_FALSE(mFolder.Exists("data.dat.tmp"));
        ExpectReadBack(c.files);
    }
    EXPECT_EQ(cases[1].bytes.size(), 46u);
}

TEST_F(PackWriterTest, NamesOutsideTheBasicPlaneSortByUtf16Units)
{
    // By code points U+E000 comes before U+1F600; by UTF-16 units D83D comes before E000.
    const std::vector<PackedFile> files = {
        {"z.txt", "z"}, {"\xF0\x9F\x98\x80.txt", "smile"}, {"\xEE\x80\x80.txt", "private"}};
    WriteFolder(files);
    EXPECT_EQ(Build(), OB_OK);
    EXPECT_EQ(mFolder.ReadFile("data.dat"),
              test::PackBytes({{u"z.txt", "z"}, {u"\U0001F600.txt", "smile"}, {u"\uE000.txt", "private"}}));
    ExpectReadBack(files);
}

TEST_F(PackWriterTest, TheFolderIsReadFromDiskEvenWhileItsPackIsMounted)
{
    WriteFolder({{"new.txt", "new"}});
    mFolder.WriteFile("data.dat", test::PackBytes({{u"old.txt", "old"}}));
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    ASSERT_TRUE(file::FileManager::Instance()->FileExists(L"data/old.txt", nullptr, 0, nullptr));

    EXPECT_EQ(Build(), OB_OK);
    const std::string first = mFolder.ReadFile("data.dat");
    EXPECT_EQ(first, test::PackBytes({{u"new.txt", "new"}}));
    EXPECT_EQ(Build(), OB_OK);
    EXPECT_EQ(mFolder.ReadFile("data.dat"), first);
}

TEST_F(PackWriterTest, APackInsideItsFolderLeavesItselfOut)
{
    WriteFolder({{"a.txt", "a"}});
    EXPECT_EQ(Build(L"data", L"data/self.dat"), OB_OK);
    const std::string first = mFolder.ReadFile("data/self.dat");
    EXPECT_EQ(first, test::PackBytes({{u"a.txt", "a"}}));
    mFolder.WriteFile("data/self.dat.tmp", "left by a crash");
    EXPECT_EQ(Build(L"data\\", L"data\\self.dat"), OB_OK);
    EXPECT_EQ(mFolder.ReadFile("data/self.dat"), first);
}

struct FailureCase
{
    const char* name;
    std::function<void(const test::TempFolder&)> prepare;
    std::wstring pack;
    std::wstring logged;
};

void Sparse(const test::TempFolder& folder, const std::string& name, std::uintmax_t size)
{
    folder.WriteFile(name, "");
    std::filesystem::resize_file(folder.Path() / name, size); // no disk is used
}

/// Runs change on the first read of any file (the copy of the first body).
void OnFirstRead(std::function<void()> change)
{
    auto done = std::make_shared<bool>(false);
    win32::test::SetReadFileHook(
        [done, change]
        {
            if (!*done)
            {
                *done = true;
                change();
            }
        });
}

TEST_F(PackWriterTest, FailuresLeaveTheOldPackUntouched)
{
    const std::vector<FailureCase> cases = {
        {"file grows while copied",
         [](const test::TempFolder& f) { OnFirstRead([&f] { f.WriteFile("data/b.txt", "bbbbbbbb"); }); }, L"data.dat",
         L"b.txt changed size"},
        {"file shrinks while copied",
         [](const test::TempFolder& f) { OnFirstRead([&f] { f.WriteFile("data/b.txt", "b"); }); }, L"data.dat",
         L"b.txt changed size"},
        {"pack passes 4 GiB",
         [](const test::TempFolder& f)
         {
             Sparse(f, "data/big1", 3ull << 30);
             Sparse(f, "data/big2", 3ull << 30);
         },
         L"data.dat", L"would pass 4 GiB"},
        {"file of 4 GiB", [](const test::TempFolder& f) { Sparse(f, "data/huge", 4ull << 30); }, L"data.dat",
         L"is too large"},
        {"unreadable file",
         [](const test::TempFolder& f) { std::filesystem::create_symlink("nowhere", f.Path() / "data/link"); },
         L"data.dat", L"data/link cannot be opened"},
        {"missing folder", [](const test::TempFolder& f) { std::filesystem::remove_all(f.Path() / "data"); },
         L"data.dat", L"data/ does not exist"},
        {"pack cannot be created", [](const test::TempFolder&) {}, L"none/data.dat", L"cannot be created"},
    };
    for (const FailureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearLog();
        WriteFolder({{"b.txt", "bbb"}, {"sub/a.txt", "aa"}});
        mFolder.WriteFile("data.dat", "the old pack");
        c.prepare(mFolder);
        EXPECT_EQ(Build(L"data/", c.pack), OB_FAIL);
        win32::test::SetReadFileHook(nullptr);
        EXPECT_EQ(mFolder.ReadFile("data.dat"), "the old pack");
        EXPECT_FALSE(mFolder.Exists("data.dat.tmp"));
        EXPECT_TRUE(LogMentions(c.logged));
    }
}

} // namespace
