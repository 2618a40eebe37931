#include "Core/File/Archiver.h"

#include "Core/Base/MemoryStream.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/PackBytes.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace std::string_literals;

const std::vector<test::PackFile> kTwoFiles = {{u"b.txt", "bbb"}, {u"sub/a.txt", "aa"}};
constexpr unsigned kTwoFilesIndexSize = 76;

class ArchiverTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        // The folder holds the files too: a broken pack must not fall back to it.
        mFolder.WriteFile("data/b.txt", "disk b");
        mFolder.WriteFile("data/sub/a.txt", "disk a");
    }

    /// Makes "data.dat" of bytes and fresh services with "data/" mounted on it.
    void UsePack(const std::string& bytes)
    {
        mFolder.WriteFile("data.dat", bytes);
        RestartEngine();
        ClearLog();
        file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    }

    static std::unique_ptr<file::FileInfo> Open(const std::wstring& path)
    {
        return file::FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    }

    static file::Archiver* Archive()
    {
        std::wstring rest;
        return file::FileManager::Instance()->FindArchive(L"data/", rest);
    }
};

TEST_F(ArchiverTest, EntriesAreWindowsOfThePackReadSideBySide)
{
    UsePack(test::PackBytes(kTwoFiles));
    ASSERT_NE(Archive(), nullptr);
    EXPECT_EQ(Archive()->GetRootPath(), L"data/");
    EXPECT_TRUE(Archive()->IsArchive());

    const base::StreamHolder b = Open(L"data/b.txt")->Open();
    const base::StreamHolder a = Open(L"data/sub/a.txt")->Open();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->GetSize(), 3u);
    char first[2] = {};
    char second[4] = {};
    char third[4] = {};
    EXPECT_EQ(b->Read(first, 2), 2u);
    EXPECT_EQ(a->Read(second, 4), 2u);
    EXPECT_EQ(b->Read(third, 4), 1u);
    EXPECT_EQ(std::string(first, 2) + std::string(second, 2) + std::string(third, 1), "bbaab");
    EXPECT_TRUE(b->IsEof());

    EXPECT_EQ(Archive()->OpenStream(L"none.txt"), nullptr);
    EXPECT_EQ(Archive()->OpenStream(L"B.txt"), nullptr);
    EXPECT_FALSE(LogMentions(L"data.dat"));
}

TEST_F(ArchiverTest, IndexLongerThanTheReadAheadIsReadFromThePack)
{
    const std::u16string longName(600000, u'n'); // 1.2 MB of name: more than the first read takes
    UsePack(test::PackBytes({{u"a.txt", "a"}, {longName, "long"}}));
    const std::unique_ptr<file::FileInfo> info = Open(L"data/" + std::wstring(longName.size(), L'n'));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(test::ReadAllBytes(*info->Open()), "long");
    EXPECT_FALSE(LogMentions(L"corrupt"));
}

TEST_F(ArchiverTest, ArchiveListingsAndFolders)
{
    UsePack(test::PackBytes({{u"gui/a.png", ""}, {u"gui/sub/b.png", ""}, {u"gui/sub/c.png", ""}, {u"top", ""}}));
    file::Archiver* archive = Archive();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(archive->DoIsDirectory(L"gui"));
    EXPECT_TRUE(archive->DoIsDirectory(L"gui/sub"));
    EXPECT_FALSE(archive->DoIsDirectory(L"gu"));
    EXPECT_FALSE(archive->DoIsDirectory(L"top"));

    std::vector<std::wstring> names;
    archive->DoFindFiles(L"", L"", L"", false, names, true);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"top"}));
    names.clear();
    archive->DoFindFiles(L"p/", L"gui/", L"", true, names, false);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"p/a.png", L"p/sub/b.png", L"p/sub/c.png"}));
    names.clear();
    archive->DoFindDirectories(L"", L"", L"", names, true);
    archive->DoFindDirectories(L"p/", L"gui/", L"", names, false);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"gui", L"p/sub"}));
}

TEST_F(ArchiverTest, EntryReachingPastThePackGivesAShortRead)
{
    std::string bytes = test::PackBytes({{u"b.txt", "bbbbbb"}});
    bytes.resize(bytes.size() - 2);
    UsePack(bytes);
    const base::StreamHolder stream = Open(L"data/b.txt")->Open();
    char buffer[8] = {};
    EXPECT_EQ(stream->Read(buffer, 8), 4u);
}

TEST_F(ArchiverTest, EntryOfAPackThatCannotBeOpenedIsNull)
{
    UsePack(test::PackBytes(kTwoFiles));
    const std::unique_ptr<file::FileInfo> info = Open(L"data/b.txt");
    ASSERT_NE(info, nullptr);
    std::filesystem::remove(mFolder.Path() / "data.dat");
    EXPECT_EQ(info->Open(), nullptr);
    EXPECT_TRUE(LogMentions(L"Pack data.dat cannot be opened to read b.txt"));
}

TEST_F(ArchiverTest, PackCutAnywhereInItsIndexIsRejected)
{
    const std::string whole = test::PackBytes(kTwoFiles);
    for (unsigned length = 0; length < kTwoFilesIndexSize; ++length)
    {
        SCOPED_TRACE(length);
        const std::string cut = whole.substr(0, length);
        base::MemoryStream stream(cut.data(), length);
        file::ArchiveIndex index;
        EXPECT_EQ(index.Read(stream), OB_FAIL);

        UsePack(cut);
        EXPECT_EQ(Open(L"data/sub/a.txt"), nullptr);
        EXPECT_TRUE(LogMentions(L"Pack data.dat is corrupt"));
    }
    UsePack(whole.substr(0, kTwoFilesIndexSize)); // the index whole, the bodies gone
    EXPECT_FALSE(LogMentions(L"corrupt"));
    EXPECT_NE(Open(L"data/sub/a.txt"), nullptr);
}

struct CorruptCase
{
    const char* name;
    std::string bytes;
};

TEST_F(ArchiverTest, WrongMagicsAndHugeLengthsAreRejected)
{
    const std::string entry = test::U32(5) + "b\0.\0t\0x\0t\0"s + test::U32(3) + test::U32(41) + "\0"s + test::U32(0);
    const std::vector<CorruptCase> cases = {
        {"other magic", test::U32(6) + "obpacK" + test::U32(1) + entry + "bbb"},
        {"magic of 7 bytes", test::U32(7) + "obpack!" + test::U32(1) + entry + "bbb"},
        {"huge magic length", test::U32(0xFFFFFFFF) + "obpack" + test::U32(1) + entry},
        {"huge entry count", test::U32(6) + "obpack" + test::U32(0xFFFFFFFF) + entry},
        {"count beyond the bytes", test::U32(6) + "obpack" + test::U32(3) + entry + entry.substr(0, 16)},
        {"huge name length", test::U32(6) + "obpack" + test::U32(1) + test::U32(0xFFFFFFFF) + entry},
        {"name of 2 GiB units", test::U32(6) + "obpack" + test::U32(1) + test::U32(0x7FFFFFFF) + entry},
        {"empty file", ""},
    };
    for (const CorruptCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        base::MemoryStream stream(c.bytes.data(), static_cast<unsigned>(c.bytes.size()));
        file::ArchiveIndex index;
        EXPECT_EQ(index.Read(stream), OB_FAIL);
        EXPECT_TRUE(index.GetEntries().empty());

        UsePack(c.bytes);
        EXPECT_EQ(Open(L"data/b.txt"), nullptr);
        EXPECT_FALSE(file::FileManager::Instance()->IsDirectory(L"data/sub"));
        EXPECT_TRUE(LogMentions(L"Pack data.dat is corrupt"));
    }
}

} // namespace
