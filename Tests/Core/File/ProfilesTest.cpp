#include "Core/File/Profiles.h"

#include "Core/Base/Strings.h"
#include "Core/File/UserDataFileContainer.h"
#include "Platform/Win32/FileSystem.h"
#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Names = std::vector<std::wstring>;

constexpr const wchar_t* kReserved = file::Profiles::kDefaultProfileName;
const std::string kUserFolder = "appdata/Vostrel Works/Tamberlit/";
const std::string kFile = kUserFolder + "profiles.xml";
const std::string kBadFile = kFile + ".bad";
const std::string kTemporaryFile = kFile + ".tmp";

/// A list of players as the file holds it.
std::string ListText(const std::string& current, const std::vector<std::string>& names)
{
    std::string text = "<Profiles currentProfile=\"" + current + "\">\n";
    for (const std::string& name : names)
        text += "    <Profile name=\"" + name + "\"/>\n";
    return text + "</Profiles>\n";
}

class ProfilesTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        SetUserFolder();
    }

    void TearDown() override
    {
        win32::test::SetMoveFileHook(nullptr);
        DiskFixture::TearDown();
    }

    static file::Profiles* List() { return file::Profiles::Instance(); }

    /// Roots the user data in the test's folder, as the application does in the real one.
    void SetUserFolder() const
    {
        ASSERT_EQ(file::UserDataFileContainer::Instance()->SetRootPath(mFolder.WidePath(kUserFolder)), OB_OK);
    }

    /// A new run of the program: the services go (the list saving itself) and come back.
    void Restart()
    {
        RestartEngine();
        SetUserFolder();
    }

    /// Writes the file and loads it.
    void LoadText(const std::string& text)
    {
        mFolder.WriteFile(kFile, text);
        List()->Load();
    }

    void ExpectList(const Names& names, const std::wstring& current) const
    {
        EXPECT_EQ(List()->GetProfileNames(), names);
        EXPECT_EQ(List()->GetCurrentProfileName(), current);
    }
};

TEST_F(ProfilesTest, FirstStartHasOnlyTheReservedPlayerAndSavesIt)
{
    EXPECT_TRUE(mFolder.Exists(kUserFolder));
    List()->Load();
    ExpectList({kReserved}, kReserved);
    EXPECT_FALSE(mFolder.Exists(kFile)); // nothing written yet
    EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
    const std::string reserved = "Player01234567890123456789";
    EXPECT_EQ(mFolder.ReadFile(kFile), ListText(reserved, {reserved}));
    EXPECT_FALSE(mFolder.Exists(kTemporaryFile));
}

TEST_F(ProfilesTest, AddingSelectingAndRemovingPlayers)
{
    LoadText(ListText("A", {"A", "B", "C"}));
    List()->SetCurrentProfile(L"D");
    ExpectList({L"A", L"B", L"C", L"D"}, L"D");
    List()->SetCurrentProfile(L"a"); // names differ by case: two players
    ExpectList({L"A", L"B", L"C", L"D", L"a"}, L"a");
    List()->SetCurrentProfile(L"A");
    ExpectList({L"A", L"B", L"C", L"D", L"a"}, L"A");

    List()->RemoveProfile(L"C"); // not current: the current one stays
    ExpectList({L"A", L"B", L"D", L"a"}, L"A");
    List()->RemoveProfile(L"A"); // current: the first one left takes over
    ExpectList({L"B", L"D", L"a"}, L"B");
    List()->RemoveProfile(L"nobody");
    ExpectList({L"B", L"D", L"a"}, L"B");
    EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(mFolder.ReadFile(kFile), ListText("B", {"B", "D", "a"}));

    for (const wchar_t* name : {L"D", L"a", L"B"})
        List()->RemoveProfile(name);
    ExpectList({kReserved}, kReserved); // the reserved player, anew
    ASSERT_NE(List()->GetCurrentProfile(), nullptr);
    EXPECT_EQ(List()->GetCurrentProfile()->FirstChild(), nullptr);
}

TEST_F(ProfilesTest, RemovingTheCurrentPlayerPassesOverTheReservedOne)
{
    const std::string reserved = base::ToNarrow(kReserved, base::ENCODING_UTF8);
    LoadText(ListText("B", {reserved, "A", "B", "C"}));
    List()->RemoveProfile(L"B");
    ExpectList({kReserved, L"A", L"C"}, L"A");
    List()->RemoveProfile(L"A");
    ExpectList({kReserved, L"C"}, L"C");
    List()->RemoveProfile(L"C");
    ExpectList({kReserved}, kReserved);
}

TEST_F(ProfilesTest, TheGamesRecordsAndUnknownElementsSurviveARun)
{
    LoadText("<Profiles currentProfile=\"Ann\">\n    <Profile name=\"Bob\">\n        <GameProfile crystals=\"7\"/>\n"
             "    </Profile>\n    <Profile name=\"Ann\"/>\n    <Note/>\n</Profiles>\n");
    const std::string before = mFolder.ReadFile(kFile);
    ExpectList({L"Bob", L"Ann"}, L"Ann");
    Restart(); // saved at exit
    EXPECT_EQ(mFolder.ReadFile(kFile), before);
    List()->SetCurrentProfile(L"Bob"); // loads first
    ExpectList({L"Bob", L"Ann"}, L"Bob");
    EXPECT_STREQ(List()->GetCurrentProfile()->FirstChildElement("GameProfile")->Attribute("crystals"), "7");
    EXPECT_EQ(List()->FindProfile(L"Ann"), List()->GetCurrentProfile()->NextSiblingElement("Profile"));
    EXPECT_EQ(List()->FindProfile(L"ann"), nullptr);
}

TEST_F(ProfilesTest, FilesEditedByHandKeepTheirPlayers)
{
    struct Case
    {
        const char* name;
        std::string text;
        Names names;
        std::wstring current;
        std::string saved;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"no current player", "<Profiles><Profile name=\"A\"/><Profile name=\"B\"/></Profiles>", {L"A", L"B"},
         L"A", ListText("A", {"A", "B"})},
        {"an empty current player", "<Profiles currentProfile=\"\"><Profile name=\"B\"/></Profiles>", {L"B"}, L"B",
         ListText("B", {"B"})},
        {"players without names", "<Profiles currentProfile=\"B\"><Profile/><Profile name=\"B\"/><Profile x=\"1\"/></Profiles>",
         {L"B"}, L"B",
         "<Profiles currentProfile=\"B\">\n    <Profile/>\n    <Profile name=\"B\"/>\n    <Profile x=\"1\"/>\n</Profiles>\n"},
        {"no names and no current player", "<Profiles><Profile/></Profiles>", {kReserved}, kReserved,
         "<Profiles currentProfile=\"Player01234567890123456789\">\n    <Profile/>\n"
         "    <Profile name=\"Player01234567890123456789\"/>\n</Profiles>\n"},
        {"a current player who is missing", "<Profiles currentProfile=\"Z\"><Profile name=\"A\"/></Profiles>",
         {L"A", L"Z"}, L"Z", ListText("Z", {"A", "Z"})},
        {"a name in UTF-8", "<Profiles currentProfile=\"J&#xF6;rg\"><Profile name=\"Jörg\"/></Profiles>", {L"Jörg"},
         L"Jörg", ListText("Jörg", {"Jörg"})},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadText(c.text);
        ExpectList(c.names, c.current);
        EXPECT_FALSE(mFolder.Exists(kBadFile));
        EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(mFolder.ReadFile(kFile), c.saved);
    }
    EXPECT_TRUE(LogMentions(L"names no current player; the first player becomes current"));
}

TEST_F(ProfilesTest, AnUnusableFileIsKeptAsBadAndTheGameStartsWithTheReservedPlayer)
{
    struct Case
    {
        const char* name;
        std::string text;
        const wchar_t* reason;
    };
    const std::vector<Case> cases = {
        {"unclosed", "<Profiles currentProfile=\"A\"><Profile name=\"A\">", L"not well-formed XML, line 1"},
        {"empty", "", L"not well-formed XML"},
        {"binary", std::string("\0\x01\x02", 3), L"not well-formed XML"},
        {"another root", "<Players currentProfile=\"A\"><Profile name=\"A\"/></Players>", L"no \"Profiles\" element"},
    };
    // Each file goes aside under a name of its own: "profiles.xml.bad", then numbered copies.
    const auto copy = [](std::size_t index) { return index == 0 ? kBadFile : kBadFile + "." + std::to_string(index); };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ClearLog();
        LoadText(c.text);
        ExpectList({kReserved}, kReserved);
        EXPECT_TRUE(mFolder.Exists(copy(i)));
        EXPECT_EQ(mFolder.ReadFile(copy(i)), c.text);
        EXPECT_FALSE(mFolder.Exists(kFile));
        EXPECT_TRUE(LogMentions(c.reason));
        const std::string kept = "profiles.xml.bad" + copy(i).substr(kBadFile.size());
        EXPECT_TRUE(LogMentions(base::ToWide(kept, base::ENCODING_UTF8) + L" and the players' list starts afresh"));
        EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(mFolder.ReadFile(kFile), ListText("Player01234567890123456789", {"Player01234567890123456789"}));
    }
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(mFolder.ReadFile(copy(i)), cases[i].text) << "no later file writes over " << copy(i);

    // A file that is there but cannot be opened (a link to nowhere) is moved aside too.
    std::filesystem::remove(mFolder.Path() / kFile);
    std::filesystem::create_symlink("nowhere.xml", mFolder.Path() / kFile);
    List()->Load();
    ExpectList({kReserved}, kReserved);
    EXPECT_TRUE(std::filesystem::is_symlink(mFolder.Path() / copy(cases.size())));
    EXPECT_TRUE(LogMentions(L"cannot be read"));
}

TEST_F(ProfilesTest, AnUnusableFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    const std::string broken = "<Profiles><Profile name=\"A\">";
    win32::test::SetMoveFileHook([] { return false; });
    LoadText(broken);
    ExpectList({kReserved}, kReserved);
    EXPECT_NE(List()->Save(), tinyxml2::XML_SUCCESS);
    Restart(); // the save at exit is refused as well
    EXPECT_EQ(mFolder.ReadFile(kFile), broken);
    EXPECT_TRUE(LogMentions(L"cannot be moved aside; it will not be written over"));

    win32::test::SetMoveFileHook(nullptr);
    List()->Load();
    EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(mFolder.ReadFile(kBadFile), broken);
}

TEST_F(ProfilesTest, ACrashBetweenWritingAndRenamingLeavesTheOldList)
{
    LoadText(ListText("A", {"A"}));
    const std::string old = mFolder.ReadFile(kFile);
    List()->SetCurrentProfile(L"B");

    // The process dies where the complete new list waits beside the old one.
    std::string oldAtCrash;
    std::string newAtCrash;
    win32::test::SetMoveFileHook(
        [&]
        {
            oldAtCrash = mFolder.ReadFile(kFile);
            newAtCrash = mFolder.ReadFile(kTemporaryFile);
            return false;
        });
    EXPECT_NE(List()->Save(), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(oldAtCrash, old);
    EXPECT_EQ(newAtCrash, ListText("B", {"A", "B"}));
    EXPECT_EQ(mFolder.ReadFile(kFile), old);
    EXPECT_TRUE(LogMentions(L"could not be saved"));

    // The next run finds the old list and the half-done temporary file, and carries on.
    Restart();
    win32::test::SetMoveFileHook(nullptr);
    mFolder.WriteFile(kTemporaryFile, newAtCrash.substr(0, 20));
    List()->Load();
    ExpectList({L"A"}, L"A");
    EXPECT_EQ(List()->Save(), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(mFolder.ReadFile(kFile), old);
    EXPECT_FALSE(mFolder.Exists(kTemporaryFile));
}

TEST_F(ProfilesTest, FailuresToCreateTheFolderOrSaveAreReported)
{
    EXPECT_NE(List()->Save(), tinyxml2::XML_SUCCESS); // nothing loaded
    EXPECT_TRUE(LogMentions(L"never loaded"));

    mFolder.WriteFile("file", "");
    EXPECT_EQ(file::UserDataFileContainer::Instance()->SetRootPath(mFolder.WidePath("file/sub")), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"file/sub/ cannot be created"));
    List()->Load();
    ExpectList({kReserved}, kReserved);
    EXPECT_NE(List()->Save(), tinyxml2::XML_SUCCESS);
    EXPECT_TRUE(LogMentions(L"The players' list could not be saved"));
}

TEST_F(ProfilesTest, TheUserFolderServesItsFilesRelativeToItsRoot)
{
    mFolder.WriteFile(kUserFolder + "log.html", "log");
    mFolder.WriteFile(kUserFolder + "sub/a.txt", "a");
    file::UserDataFileContainer* userData = file::UserDataFileContainer::Instance();
    EXPECT_TRUE(userData->FileExists(L"log.html", nullptr, 0, nullptr));
    EXPECT_FALSE(userData->FileExists(L"sub", nullptr, 0, nullptr));
    EXPECT_TRUE(userData->IsDirectory(L"sub"));
    EXPECT_EQ(userData->GetRootPath(), mFolder.WidePath(kUserFolder));
    std::vector<std::wstring> names;
    userData->FindFiles(L"sub", true, names, false);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"sub/a.txt"}));
    const base::StreamHolder stream = userData->OpenStream(L"sub/a.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetSize(), 1u);
    EXPECT_FALSE(userData->OpenStream(L"sub/b.txt"));
}

} // namespace
