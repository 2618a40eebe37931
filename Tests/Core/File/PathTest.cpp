#include "Core/File/Path.h"

#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

struct PathCase
{
    std::wstring path;
    std::wstring expected;
};

void ExpectEach(const std::function<std::wstring(const std::wstring&)>& function, const std::vector<PathCase>& cases)
{
    for (const PathCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
        EXPECT_EQ(function(c.path), c.expected);
    }
}

TEST(PathTest, NamesStemsAndExtensions)
{
    ExpectEach(file::GetFileName, {{L"gui/menu.psd", L"menu.psd"},
                                   {L"a\\b/c\\d.png", L"d.png"},
                                   {L"plain", L"plain"},
                                   {L"dir/", L""},
                                   {L"", L""}});
    ExpectEach(file::GetFileStem, {{L"gui/menu.psd", L"menu"},
                                   {L"a.b/c", L"c"},
                                   {L".hidden", L".hidden"},
                                   {L"x\\a.tar.gz", L"a.tar"},
                                   {L"noext", L"noext"}});
    ExpectEach(file::GetExtension, {{L"a/b.c/d", L""},
                                    {L"a/b.tar.gz", L".gz"},
                                    {L".hidden", L".hidden"},
                                    {L"a\\b.c\\d", L""},
                                    {L"x.", L"."},
                                    {L"none", L""}});
}

TEST(PathTest, Folders)
{
    ExpectEach(file::GetDirectory, {{L"data\\scene\\a.scn", L"data\\scene\\"},
                                    {L"data/scene/a.scn", L"data/scene/"},
                                    {L"a/b\\c", L"a/b\\"},
                                    {L"a.scn", L""}});
    ExpectEach(file::GetDirectoryNoDrive, {{L"C:/x/y.scn", L"/x/"},
                                           {L"C:x/y", L""},
                                           {L"data/scene/a.scn", L"data/scene/"},
                                           {L"C:\\x\\y.scn", L"\\x\\"},
                                           {L"C:", L""}});
    ExpectEach(file::TrimTrailingSlashes, {{L"a/b//\\", L"a/b"}, {L"/\\/", L""}, {L"a/b", L"a/b"}, {L"", L""}});
    ExpectEach(file::ConvertSlashes, {{L"a\\b\\c/d", L"a/b/c/d"}, {L"", L""}});
    // clang-format off
    ExpectEach(file::NormalizePath, {{L"data\\gui\\\\", L"data/gui/"},
                                     {L"data", L"data/"},
                                     {L"data/gui/", L"data/gui/"},
                                     {L"/", L""},
                                     {L"", L""}});
    // clang-format on
}

TEST(PathTest, Utf8ByteOrderMark)
{
    EXPECT_TRUE(file::IsUtf8Bom("\xEF\xBB\xBF"));
    EXPECT_TRUE(file::IsUtf8Bom("\xEF\xBB\xBFtext"));
    EXPECT_FALSE(file::IsUtf8Bom("\xEF\xBB"));
    EXPECT_FALSE(file::IsUtf8Bom("text"));
}

class PathDiskTest : public test::DiskFixture
{
};

TEST_F(PathDiskTest, CreatePathMakesOnlyTheMissingTail)
{
    mFolder.WriteFile("a/keep.txt", "x");
    EXPECT_EQ(file::CreatePath(L"a\\b\\c\\\\"), OB_OK);
    EXPECT_TRUE(std::filesystem::is_directory(mFolder.Path() / "a/b/c"));
    EXPECT_TRUE(mFolder.Exists("a/keep.txt"));
    EXPECT_EQ(file::CreatePath(L"a/b/c"), OB_OK);                // exists already
    EXPECT_EQ(file::CreatePath(mFolder.WidePath("d/e")), OB_OK); // absolute
    EXPECT_TRUE(std::filesystem::is_directory(mFolder.Path() / "d/e"));

    mFolder.WriteFile("file", "x");
    EXPECT_EQ(file::CreatePath(L"file/sub"), OB_FAIL); // a file stands in the way
    EXPECT_EQ(file::CreateDirectoryTree(L"file"), OB_FAIL);
}

struct TextCase
{
    const char* name;
    std::string bytes;
    std::string text;
    bool hadBom;
};

TEST_F(PathDiskTest, ReadTextFileDropsTheMarkAndStopsAtZero)
{
    using namespace std::string_literals;
    const std::vector<TextCase> cases = {
        {"mark only", "\xEF\xBB\xBF", "", true},
        {"two bytes", "ab", "ab", false},
        {"mark and text", "\xEF\xBB\xBFh\xC3\xA9llo", "h\xC3\xA9llo", true},
        {"text", "hello\n", "hello\n", false},
        {"zero byte", "ab\0cd"s, "ab", false},
        {"empty", "", "", false},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        mFolder.WriteFile("text.txt", c.bytes);
        bool hadBom = !c.hadBom;
        EXPECT_EQ(file::ReadTextFile(L"text.txt", &hadBom), c.text);
        EXPECT_EQ(hadBom, c.hadBom);
    }
    bool hadBom = true;
    EXPECT_EQ(file::ReadTextFile(L"missing.txt", &hadBom), "");
    EXPECT_FALSE(hadBom);
    EXPECT_EQ(file::ReadTextFile(L"text.txt"), "");
}

} // namespace
