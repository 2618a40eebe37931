#include "Core/File/AtomicFile.h"

#include "Platform/Win32/FileSystem.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class AtomicFileTest : public test::DiskFixture
{
protected:
    void TearDown() override
    {
        win32::test::SetMoveFileHook(nullptr);
        DiskFixture::TearDown();
    }
};

TEST_F(AtomicFileTest, TheNewBytesAreWholeOnDiskBeforeTheyReplaceTheOldFile)
{
    mFolder.WriteFile("a.xml", "old");
    std::string atRename;
    std::string oldAtRename;
    win32::test::SetMoveFileHook(
        [&]
        {
            atRename = mFolder.ReadFile("a.xml.tmp");
            oldAtRename = mFolder.ReadFile("a.xml");
            return true;
        });
    EXPECT_EQ(file::WriteFileAtomically(L"a.xml", "new bytes"), OB_OK);
    EXPECT_EQ(atRename, "new bytes");
    EXPECT_EQ(oldAtRename, "old");
    EXPECT_EQ(mFolder.ReadFile("a.xml"), "new bytes");
    EXPECT_FALSE(mFolder.Exists("a.xml.tmp"));

    EXPECT_EQ(file::WriteFileAtomically(mFolder.WidePath("sub/b.xml"), "x"), OB_FAIL); // no folder
    EXPECT_TRUE(LogMentions(L"b.xml.tmp cannot be created"));
}

TEST_F(AtomicFileTest, AFailedStepKeepsTheOldFileAndRemovesTheTemporaryOne)
{
    mFolder.WriteFile("a.xml", "old");
    win32::test::SetMoveFileHook([] { return false; });
    EXPECT_EQ(file::WriteFileAtomically(L"a.xml", "new"), OB_FAIL);
    EXPECT_EQ(mFolder.ReadFile("a.xml"), "old");
    EXPECT_FALSE(mFolder.Exists("a.xml.tmp"));
    EXPECT_TRUE(LogMentions(L"a.xml.tmp cannot replace a.xml; the old file is kept"));
    win32::test::SetMoveFileHook(nullptr);

    mFolder.WriteFile("a.xml.tmp/in-the-way", ""); // a folder where the temporary file goes
    EXPECT_EQ(file::WriteFileAtomically(L"a.xml", "new"), OB_FAIL);
    EXPECT_EQ(mFolder.ReadFile("a.xml"), "old");
}

} // namespace
