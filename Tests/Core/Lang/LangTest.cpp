#include "Core/Lang/Lang.h"

#include "Tests/Support/DiskFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{

const char* const kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<Lang>
  <Window><T id="Caption">Tamberlit</T></Window>
  <GUI>
    <T>an entry without id</T>
    <T id="TwoLines">Line one\nLine two</T>
    <T id="Tab">a\tb</T>
    <T id="Slash">\</T>
    <T id="Break">\n</T>
    <T id="Twice">first</T>
    <T id="Twice">second</T>
    <Text id="OtherName">found by its id</Text>
    <T id="Empty"/>
    <T id="Utf8">Grüße &amp; &#x263A;</T>
  </GUI>
</Lang>
)";

struct LookupCase
{
    const wchar_t* section;
    const wchar_t* key;
    std::wstring expected;
};

/// The saved form of an entry added for a miss (the literal is split so that "??" never meets "<").
std::string Added(const std::string& id)
{
    return "<T id=\"" + id +
           "\">???"
           "</T>";
}

class LangTest : public test::DiskFixture
{
protected:
    static lang::Lang* Table() { return lang::Lang::Instance(); }

    /// Writes the language file (nothing for no text) and loads it.
    void LoadText(const std::optional<std::string>& text)
    {
        if (text)
            mFolder.WriteFile("data/en_lang.xml", *text);
        Table()->Load(L"data/en_lang.xml");
    }
};

TEST_F(LangTest, LooksTextsUpBySectionAndId)
{
    LoadText(kTable);
    const std::vector<LookupCase> cases = {
        {L"Window", L"Caption", L"Tamberlit"},
        {L"GUI", L"TwoLines", L"Line one\nLine two"},
        {L"GUI", L"Tab", L"a\\tb"},
        {L"GUI", L"Slash", L"\\"},
        {L"GUI", L"Break", L"\n"},
        {L"GUI", L"Twice", L"first"},
        {L"GUI", L"OtherName", L"found by its id"},
        {L"GUI", L"Empty", L""},
        {L"GUI", L"Utf8", L"Grüße & \u263A"},
        {L"GUI", L"Caption", L"???"},
        {L"GUI", L"caption", L"???"},
        {L"Nowhere", L"Caption", L"???"},
        {L"", L"", L"???"},
    };
    for (const LookupCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        EXPECT_EQ(lang::GetText(c.section, c.key), c.expected);
    }
}

TEST_F(LangTest, AFileThatGivesNoTableGivesMissesAndALogEntry)
{
    EXPECT_EQ(lang::GetText(L"Window", L"Caption"), L"???"); // never loaded
    struct BadFile
    {
        const char* name;
        std::optional<std::string> text;
        const wchar_t* logged; // null: nothing to report
    };
    const std::vector<BadFile> files = {
        {"missing", std::nullopt, nullptr},
        {"empty", "", L"is not well-formed XML"},
        {"unclosed", "<Lang><Window><T id=\"Caption\">x</T></Window>", L"is not well-formed XML"},
        {"garbage", "\x01\x02 not xml", L"is not well-formed XML"},
        {"other root", "<Language><Window><T id=\"Caption\">x</T></Window></Language>", L"has no \"Lang\" element"},
        {"entries without id", "<Lang><Window><T>x</T><T name=\"Caption\">y</T></Window></Lang>", nullptr},
    };
    for (const BadFile& file : files)
    {
        SCOPED_TRACE(file.name);
        ClearLog();
        std::filesystem::remove(mFolder.Path() / "data/en_lang.xml");
        LoadText(file.text);
        EXPECT_EQ(lang::GetText(L"Window", L"Caption"), L"???");
        EXPECT_EQ(lang::GetText(L"Window", L""), L"???");
        if (file.logged != nullptr)
        {
            EXPECT_TRUE(LogMentions(file.logged));
        }
    }

    // A file that is there but cannot be opened (a link to nowhere).
    std::filesystem::remove(mFolder.Path() / "data/en_lang.xml");
    std::filesystem::create_symlink("nowhere.xml", mFolder.Path() / "data/en_lang.xml");
    LoadText(std::nullopt);
    EXPECT_EQ(lang::GetText(L"Window", L"Caption"), L"???");
    EXPECT_TRUE(LogMentions(L"cannot be read"));
}

TEST_F(LangTest, AuthoringModeAddsEachMissOnceAndWritesTheFileBack)
{
    LoadText("<Lang><GUI><T id=\"Play\">Play</T></GUI></Lang>");
    Table()->SetAutoAdd(true);
    EXPECT_EQ(lang::GetText(L"GUI", L"Quit"), L"???");
    EXPECT_EQ(lang::GetText(L"GUI", L"Quit"), L"???");
    EXPECT_EQ(lang::GetText(L"Menu", L"Title"), L"???");
    EXPECT_EQ(lang::GetText(L"GUI", L"Play"), L"Play");
    Table()->Load(L"data/en_lang.xml"); // saves the additions first
    EXPECT_EQ(mFolder.ReadFile("data/en_lang.xml"), "<Lang>\n    <GUI>\n        <T id=\"Play\">Play</T>\n        " +
                                                        Added("Quit") + "\n    </GUI>\n    <Menu>\n        " +
                                                        Added("Title") + "\n    </Menu>\n</Lang>\n");
    EXPECT_EQ(lang::GetText(L"GUI", L"Quit"), L"???");

    // A missing file starts a new table, written at exit; a malformed one is never written over.
    mFolder.WriteFile("data/bad.xml", "<Lang><GUI>");
    Table()->Load(L"data/new.xml");
    EXPECT_EQ(lang::GetText(L"GUI", L"Hello"), L"???");
    Table()->Load(L"data/bad.xml");
    EXPECT_EQ(lang::GetText(L"GUI", L"Hello"), L"???");
    RestartEngine();
    EXPECT_EQ(mFolder.ReadFile("data/new.xml"),
              "<Lang>\n    <GUI>\n        " + Added("Hello") + "\n    </GUI>\n</Lang>\n");
    EXPECT_EQ(mFolder.ReadFile("data/bad.xml"), "<Lang><GUI>");
}

TEST_F(LangTest, AnEmptyMissingTextShowsMissesAsNothingWhileAuthoringStillMarksThem)
{
    LoadText("<Lang><GUI><T id=\"Play\">Play</T></GUI></Lang>");
    Table()->SetMissingText(L"");
    EXPECT_EQ(lang::GetText(L"GUI", L"Play"), L"Play");
    EXPECT_EQ(lang::GetText(L"GUI", L"Quit"), L"");
    EXPECT_EQ(lang::GetText(L"Nowhere", L"Quit"), L"");
    Table()->SetAutoAdd(true);
    EXPECT_EQ(lang::GetText(L"GUI", L"Quit"), L"");
    Table()->Load(L"data/en_lang.xml");
    EXPECT_NE(mFolder.ReadFile("data/en_lang.xml").find(Added("Quit")), std::string::npos);
}

TEST_F(LangTest, AuthoringModeRefusesNamesTheFileCouldNotHoldAndSavesAFileThatReadsBack)
{
    LoadText("<Lang><GUI><T id=\"Play\">Play</T></GUI></Lang>");
    Table()->SetAutoAdd(true);
    struct Case
    {
        const wchar_t* name;
        std::wstring section;
        std::wstring key;
        const wchar_t* logged; // null: added
    };
    // clang-format off
    const std::vector<Case> cases = {
        {L"an empty section", L"", L"Title", L"does not add the section \"\""},
        {L"a section starting with a digit", L"1st", L"Title", L"does not add the section \"1st\""},
        {L"a section starting with a hyphen", L"-menu", L"Title", L"does not add the section \"-menu\""},
        {L"a section with a space", L"main menu", L"Title", L"does not add the section \"main menu\""},
        {L"a section with a bracket", L"a<b", L"Title", L"does not add the section \"a<b\""},
        {L"an empty id", L"GUI", L"", L"does not add the id \"\" to section GUI"},
        {L"an id with a line feed", L"GUI", L"two\nlines", L"\" to section GUI"},
        {L"an id with a carriage return", L"GUI", L"a\rb", L"\" to section GUI"},
        {L"an id with a control character", L"GUI", std::wstring(L"a\x01" L"b"), L"\" to section GUI"},
        {L"names XML allows", L"Men\u00FC_2.x-y", L"Title \"<&>\" \u263A", nullptr},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearLog();
        EXPECT_EQ(lang::GetText(c.section, c.key), L"???");
        if (c.logged != nullptr)
            EXPECT_TRUE(LogMentions(c.logged));
        else
            EXPECT_FALSE(LogMentions(L"The language table does not add"));
    }
    Table()->Load(L"data/en_lang.xml"); // saves, then reads the saved file back
    EXPECT_EQ(lang::GetText(L"GUI", L"Play"), L"Play");
    EXPECT_EQ(mFolder.ReadFile("data/en_lang.xml"),
              "<Lang>\n    <GUI>\n        <T id=\"Play\">Play</T>\n    </GUI>\n    <Men\xC3\xBC_2.x-y>\n        " +
                  Added("Title &quot;&lt;&amp;&gt;&quot; \xE2\x98\xBA") + "\n    </Men\xC3\xBC_2.x-y>\n</Lang>\n");
}

} // namespace
