#include "Core/Data/GameData.h"

#include "Core/Base/MemoryStream.h"
#include "Core/Data/GameDataRecord.h"
#include "Core/Data/GameDataSheet.h"
#include "Core/Data/GameDataXml.h"
#include "Core/File/FileManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/PackBytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using SheetPtr = std::unique_ptr<data::GameDataSheet>;
using RecordPtr = std::unique_ptr<data::GameDataRecord>;

const char* const kLevels = R"(<?xml version="1.0"?>
<Data>
  <DataSheet id="levels">
    <Comment text="not a record"/>
    <Element n="12abc" word="abc" neg=" -3" big="99999999999" f="2.5e1x" one="1" yes="true" caps="TRUE" zero="0"
             empty="" text="Grüße &amp; co"/>
    <Note/>
    <Element n="2"/>
    <!-- a comment between records -->
    <Element n="3"/>
  </DataSheet>
  <!-- a comment between sheets -->
  <DataSheet id="upgrades"><Element name="time" price="10"/></DataSheet>
</Data>
)";

/// A document parsed from text; the load's result in result.
std::unique_ptr<data::GameDataXml> Parse(const std::string& text, OBResultEnum* result = nullptr)
{
    auto document = std::make_unique<data::GameDataXml>();
    base::MemoryStream stream(text.data(), static_cast<unsigned>(text.size()));
    const OBResultEnum loaded = document->LoadFromStream(stream);
    if (result != nullptr)
        *result = loaded;
    return document;
}

/// A cursor on the first record of the sheet id; null when there is no such sheet.
RecordPtr FirstRecord(data::GameData& document, const std::wstring& id)
{
    SheetPtr sheet;
    RecordPtr records;
    if (document.GetSheetById(id, sheet) != OB_OK || sheet->GetRecords(records) != OB_OK)
        return nullptr;
    return records;
}

/// The values of field n of every record of the sheet id, in order.
std::vector<int> FieldN(data::GameData& document, const std::wstring& id)
{
    std::vector<int> values;
    for (RecordPtr record = FirstRecord(document, id); record && record->IsValid(); record->Next())
        values.push_back(record->GetInt(L"n", -1));
    return values;
}

struct FieldCase
{
    const wchar_t* name;
    bool found;
    int asInt;
    unsigned asUnsigned;
    float asFloat;
    bool asBool;
    std::wstring asString;
};

TEST(GameDataTest, FieldsConvertAsTheDataFilesWriteThem)
{
    const auto document = Parse(kLevels);
    const RecordPtr record = FirstRecord(*document, L"levels");
    ASSERT_TRUE(record && record->IsValid());
    const std::vector<FieldCase> cases = {
        {L"n", true, 12, 12u, 12.0f, false, L"12abc"},
        {L"word", true, 0, 0u, 0.0f, false, L"abc"},
        {L"neg", true, -3, 0xFFFFFFFDu, -3.0f, false, L" -3"},
        {L"big", true, INT_MAX, static_cast<unsigned>(INT_MAX), 99999999999.0f, false, L"99999999999"},
        {L"f", true, 2, 2u, 25.0f, false, L"2.5e1x"},
        {L"one", true, 1, 1u, 1.0f, true, L"1"},
        {L"yes", true, 0, 0u, 0.0f, true, L"true"},
        {L"caps", true, 0, 0u, 0.0f, false, L"TRUE"},
        {L"zero", true, 0, 0u, 0.0f, false, L"0"},
        {L"empty", true, 0, 0u, 0.0f, false, L""},
        {L"text", true, 0, 0u, 0.0f, false, L"Grüße & co"},
        {L"absent", false, 77, 78u, 7.5f, true, L"default"},
        {L"N", false, 77, 78u, 7.5f, true, L"default"},
    };
    for (const FieldCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name);
        EXPECT_EQ(record->HasAttribute(c.name), c.found);
        bool found = !c.found;
        EXPECT_EQ(record->GetInt(c.name, 77, &found), c.asInt);
        EXPECT_EQ(found, c.found);
        found = !c.found;
        EXPECT_EQ(record->GetInt(c.name, 78u, &found), c.asUnsigned);
        EXPECT_EQ(found, c.found);
        found = !c.found;
        EXPECT_EQ(record->GetFloat(c.name, 7.5f, &found), c.asFloat);
        EXPECT_EQ(found, c.found);
        found = !c.found;
        EXPECT_EQ(record->GetBool(c.name, true, &found), c.asBool);
        EXPECT_EQ(found, c.found);
        found = !c.found;
        EXPECT_EQ(record->GetString(c.name, L"default", &found), c.asString);
        EXPECT_EQ(found, c.found);

        // Readers: the same values, or OB_FAIL and the out value untouched.
        int i = 77;
        unsigned u = 78u;
        float f = 7.5f;
        bool b = true;
        std::wstring s = L"default";
        const OBResultEnum expected = c.found ? OB_OK : OB_FAIL;
        EXPECT_EQ(record->ReadInt(c.name, i), expected);
        EXPECT_EQ(record->ReadInt(c.name, u), expected);
        EXPECT_EQ(record->ReadFloat(c.name, f), expected);
        EXPECT_EQ(record->ReadBool(c.name, b), expected);
        EXPECT_EQ(record->ReadString(c.name, s), expected);
        EXPECT_EQ(i, c.asInt);
        EXPECT_EQ(u, c.asUnsigned);
        EXPECT_EQ(f, c.asFloat);
        EXPECT_EQ(b, c.asBool);
        EXPECT_EQ(s, c.asString);
    }
    std::wstring name;
    EXPECT_EQ(record->GetAttributeCount(), 11);
    EXPECT_EQ(record->GetAttributeName(10, name), OB_OK);
    EXPECT_EQ(name, L"text");
    EXPECT_EQ(record->GetAttributeName(11, name), OB_FAIL);
    EXPECT_EQ(record->GetAttributeName(-1, name), OB_FAIL);
}

TEST(GameDataTest, SheetsAreFoundByIdAndRecordsSkipOtherElements)
{
    const auto document = Parse(kLevels);
    EXPECT_EQ(document->GetSheetCount(), 2);
    EXPECT_EQ(FieldN(*document, L"levels"), (std::vector<int>{12, 2, 3}));
    EXPECT_EQ(FieldN(*document, L"upgrades"), (std::vector<int>{-1}));

    SheetPtr sheet;
    ASSERT_EQ(document->GetSheetById(L"upgrades", sheet), OB_OK);
    EXPECT_EQ(sheet->GetName(), L"DataSheet");
    EXPECT_EQ(sheet->GetId(), L"upgrades");
    std::wstring name;
    EXPECT_EQ(document->GetSheetName(1, name), OB_OK);
    EXPECT_EQ(name, L"DataSheet");
    EXPECT_EQ(document->GetSheetName(2, name), OB_FAIL);

    for (const wchar_t* missing : {L"Levels", L"level", L"", L"slotmachine"})
    {
        SCOPED_TRACE(testing::Message() << missing);
        ASSERT_EQ(document->GetSheet(0, sheet), OB_OK);
        EXPECT_EQ(document->GetSheetById(missing, sheet), OB_FAIL);
        EXPECT_EQ(sheet, nullptr);
    }
    EXPECT_EQ(document->GetSheet(2, sheet), OB_FAIL);
    EXPECT_EQ(sheet, nullptr);

    // Past the last record every field is missing and the cursor stays at the end.
    RecordPtr record = FirstRecord(*document, L"upgrades");
    EXPECT_FALSE(record->Next());
    EXPECT_FALSE(record->Next());
    EXPECT_FALSE(record->HasAttribute(L"name"));
    EXPECT_EQ(record->GetAttributeCount(), 0);
    EXPECT_EQ(record->GetInt(L"price", 5), 5);
}

TEST(GameDataTest, MalformedDocumentsHaveNoSheets)
{
    struct Case
    {
        const char* name;
        std::string text;
        OBResultEnum load;
        int sheets;
    };
    const std::vector<Case> cases = {
        {"empty", "", OB_FAIL, 0},
        {"unclosed", "<Data><DataSheet id=\"levels\"><Element n=\"1\"/>", OB_FAIL, 0},
        {"not xml", "levels,1,2,3", OB_FAIL, 0},
        {"other root", "<Sheets><DataSheet id=\"levels\"/></Sheets>", OB_OK, 0},
        {"sheet without id", "<Data><DataSheet><Element n=\"1\"/></DataSheet></Data>", OB_OK, 1},
        {"sheet of another name", "<Data><Sheet id=\"levels\"/></Data>", OB_OK, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OBResultEnum load = OB_OK;
        const auto document = Parse(c.text, &load);
        EXPECT_EQ(load, c.load);
        EXPECT_EQ(document->GetSheetCount(), c.sheets);
        const auto other = Parse(kLevels);
        SheetPtr sheet;
        ASSERT_EQ(other->GetSheet(0, sheet), OB_OK); // a result to be cleared

        EXPECT_EQ(document->GetSheetById(L"levels", sheet), OB_FAIL);
        EXPECT_EQ(sheet, nullptr);
    }
}

TEST(GameDataTest, ACopyKeepsSheetIdsAndRecords)
{
    const auto source = Parse(kLevels);
    data::GameDataXml copy;
    ASSERT_EQ(copy.CopyFrom(*source), OB_OK);
    EXPECT_EQ(copy.GetSheetCount(), 2);
    EXPECT_EQ(FieldN(copy, L"levels"), (std::vector<int>{12, 2, 3}));
    const RecordPtr record = FirstRecord(copy, L"upgrades");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetString(L"name", L""), L"time");
    EXPECT_EQ(record->GetInt(L"price", 0), 10);
    EXPECT_EQ(FirstRecord(copy, L"levels")->GetString(L"text", L""), L"Grüße & co");
    SheetPtr second;
    ASSERT_EQ(copy.GetSheet(1, second), OB_OK);
    EXPECT_EQ(second->GetId(), L"upgrades");

    EXPECT_EQ(copy.CopyFrom(*source), OB_FAIL); // only into an empty document
    EXPECT_EQ(copy.GetSheetCount(), 2);
}

TEST(GameDataTest, EverySheetOfALargeDocumentIsReachedByIndex)
{
    // Going through the sheets by index must not walk the sheets before each one: a document
    // of 100,000 sheets would take minutes.
    constexpr int kSheets = 100000;
    std::string text = "<Data>";
    for (int i = 0; i < kSheets; ++i)
        text += "<DataSheet id=\"s" + std::to_string(i) + "\"><Element n=\"" + std::to_string(i) + "\"/></DataSheet>";
    text += "<!-- the end --></Data>";
    const auto document = Parse(text);
    ASSERT_EQ(document->GetSheetCount(), kSheets);
    int wrong = 0;
    for (int i = 0; i < kSheets; ++i)
    {
        SheetPtr sheet;
        RecordPtr record;
        std::wstring name;
        if (document->GetSheet(i, sheet) != OB_OK || document->GetSheetName(i, name) != OB_OK ||
            sheet->GetId() != L"s" + std::to_wstring(i) || sheet->GetRecords(record) != OB_OK ||
            record->GetInt(L"n", -1) != i || name != L"DataSheet")
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    SheetPtr sheet;
    EXPECT_EQ(document->GetSheet(kSheets, sheet), OB_FAIL);
    EXPECT_EQ(document->GetSheet(-1, sheet), OB_FAIL);
}

class GameDataLoadTest : public test::DiskFixture
{
};

TEST_F(GameDataLoadTest, LoadGameDataReportsEveryFileThatGivesNoDocument)
{
    mFolder.WriteFile("data/levels.xml", kLevels);
    mFolder.WriteFile("data/broken.xml", "<Data><DataSheet id=\"levels\">");
    std::filesystem::create_symlink("nowhere.xml", mFolder.Path() / "data/unreadable.xml");
    struct Case
    {
        const wchar_t* name;
        OBResultEnum result;
        const wchar_t* logged;
    };
    const std::vector<Case> cases = {
        {L"levels", OB_OK, nullptr},
        {L"missing", OB_FAIL, L"data/missing.xml does not exist"},
        {L"broken", OB_FAIL, L"data/broken.xml cannot be loaded"},
        {L"unreadable", OB_FAIL, L"data/unreadable.xml cannot be opened"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name);
        std::unique_ptr<data::GameData> document = std::make_unique<data::GameDataXml>();
        EXPECT_EQ(data::LoadGameData(c.name, document), c.result);
        EXPECT_EQ(document != nullptr, c.result == OB_OK);
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(LogMentions(c.logged));
        }
    }

    // Through the pack that stands in for the data folder.
    mFolder.WriteFile("data.dat", test::PackBytes({{u"levels.xml", "<Data><DataSheet id=\"x\"/></Data>"}}));
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    std::unique_ptr<data::GameData> document;
    ASSERT_EQ(data::LoadGameData(L"levels", document), OB_OK);
    SheetPtr sheet;
    EXPECT_EQ(document->GetSheetById(L"x", sheet), OB_OK);
}

} // namespace
