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

TEST_F(ArchiverTest, EntryReachingPastThePackIsCutToItsEnd)
{
    std::string bytes = test::PackBytes({{u"b.txt", "bbbbbb"}});
    bytes.resize(bytes.size() - 2);
    UsePack(bytes);
    const base::StreamHolder stream = Open(L"data/b.txt")->Open();
    EXPECT_EQ(stream->GetSize(), 4u) << "no reader may size a buffer by the forged length";
    char buffer[8] = {};
    EXPECT_EQ(stream->Read(buffer, 8), 4u);
    EXPECT_TRUE(LogMentions(L"b.txt reaches past its end and is cut to 4 bytes"));

    // An entry starting beyond the end holds nothing at all.
    bytes = test::PackBytes({{u"c.txt", "cc"}});
    bytes.replace(14 + 4 + 10 + 4, 4, test::U32(1000)); // the entry's offset
    UsePack(bytes);
    EXPECT_EQ(Open(L"data/c.txt")->Open()->GetSize(), 0u);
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

/// A stream over bytes that counts the reads asked of it.
class CountingStream : public base::MemoryStream
{
public:
    explicit CountingStream(const std::string& bytes) : MemoryStream(bytes.data(), static_cast<unsigned>(bytes.size()))
    {
    }

    unsigned Read(void* buffer, unsigned size) override
    {
        ++reads;
        return MemoryStream::Read(buffer, size);
    }

    int reads = 0;
};

/// The files of a pack of count entries "dir<i % 100>/file<i>.bin", each holding its number.
std::vector<test::PackFile> ManyFiles(int count)
{
    std::vector<test::PackFile> files;
    files.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const std::string name = "dir" + std::to_string(i % 100) + "/file" + std::to_string(i) + ".bin";
        files.push_back({std::u16string(name.begin(), name.end()), std::to_string(i)});
    }
    return files;
}

TEST_F(ArchiverTest, AnIndexOfManyEntriesIsReadInLargeBlocksAndSortedOnce)
{
    // 120,000 entries: read three small reads an entry, or inserted one by one, they took seconds.
    constexpr int kEntries = 120000;
    const std::string bytes = test::PackBytes(ManyFiles(kEntries));
    CountingStream stream(bytes);
    file::ArchiveIndex index;
    ASSERT_EQ(index.Read(stream), OB_OK);
    EXPECT_LE(stream.reads, static_cast<int>(bytes.size() / 8192)) << "at most a read for each 8 KiB of index";
    ASSERT_EQ(index.GetCount(), static_cast<std::size_t>(kEntries));
    std::size_t unordered = 0;
    for (std::size_t i = 1; i < index.GetCount(); ++i)
        unordered += base::CompareUtf16(index.GetName(i - 1), index.GetName(i)) >= 0 ? 1 : 0;
    EXPECT_EQ(unordered, 0u);

    UsePack(bytes);
    int wrong = 0;
    for (const int i : {0, 1, 99, 100, 59999, kEntries - 1})
    {
        const std::wstring name = L"data/dir" + std::to_wstring(i % 100) + L"/file" + std::to_wstring(i) + L".bin";
        const std::unique_ptr<file::FileInfo> info = Open(name);
        if (!info || test::ReadAllBytes(*info->Open()) != std::to_string(i))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Open(L"data/dir0/file120000.bin"), nullptr);
    EXPECT_TRUE(file::FileManager::Instance()->IsDirectory(L"data/dir99"));
    EXPECT_FALSE(LogMentions(L"corrupt"));
}

TEST_F(ArchiverTest, AnIndexInAnyOrderIsSortedAndARepeatedNameKeepsItsFirstEntry)
{
    UsePack(test::PackBytes({{u"sub/a.txt", "first a"}, {u"b.txt", "b"}, {u"sub/a.txt", "second a"}, {u"a", ""}}));
    ASSERT_NE(Archive(), nullptr);
    EXPECT_EQ(test::ReadAllBytes(*Open(L"data/sub/a.txt")->Open()), "first a");
    EXPECT_EQ(test::ReadAllBytes(*Open(L"data/b.txt")->Open()), "b");
    std::vector<std::wstring> names;
    Archive()->DoFindFiles(L"", L"", L"", true, names, true);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a", L"b.txt", L"sub/a.txt"}));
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
        EXPECT_EQ(index.GetCount(), 0u);

        UsePack(c.bytes);
        EXPECT_EQ(Open(L"data/b.txt"), nullptr);
        EXPECT_FALSE(file::FileManager::Instance()->IsDirectory(L"data/sub"));
        EXPECT_TRUE(LogMentions(L"Pack data.dat is corrupt"));
    }
}

} // namespace
