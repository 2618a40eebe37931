#include "Game/Match3/Config/ConfigRow.h"

#include "Core/Base/LogSite.h"
#include "Core/Data/GameData.h"
#include "Core/Data/GameDataRecord.h"
#include "Core/Data/GameDataSheet.h"

#include <memory>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ConfigRow::ConfigRow(const wchar_t* id, int position, const data::GameDataRecord& record)
    : mId(id), mPosition(position), mRecord(record)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ConfigRow::ReadSheet(data::GameData& document, const wchar_t* id,
                                  const std::function<OBResultEnum(ConfigRow&)>& read)
{
    std::unique_ptr<data::GameDataSheet> sheet;
    std::unique_ptr<data::GameDataRecord> records;
    if (document.GetSheetById(id, sheet) != OB_OK || sheet->GetRecords(records) != OB_OK)
    {
        OB_LOG(L"data/levels.xml has no sheet \"%s\"; the configuration is not loaded\n", id);
        return OB_FAIL;
    }
    for (int position = 1; records->IsValid(); records->Next(), ++position)
    {
        ConfigRow row(id, position, *records);
        if (read(row) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

bool ConfigRow::Has(const wchar_t* column) const
{
    return mRecord.HasAttribute(column);
}

OBResultEnum ConfigRow::ReadInt(const wchar_t* column, int& out) const
{
    return mRecord.ReadInt(column, out) == OB_OK ? OB_OK : Missing(column);
}

OBResultEnum ConfigRow::ReadFloat(const wchar_t* column, float& out) const
{
    return mRecord.ReadFloat(column, out) == OB_OK ? OB_OK : Missing(column);
}

OBResultEnum ConfigRow::ReadString(const wchar_t* column, std::wstring& out) const
{
    return mRecord.ReadString(column, out) == OB_OK ? OB_OK : Missing(column);
}

OBResultEnum ConfigRow::Refuse(const std::wstring& column, const std::wstring& problem) const
{
    OB_LOG(L"%s, column \"%s\": %s; the configuration is not loaded\n", Where(), column, problem);
    return OB_FAIL;
}

void ConfigRow::Note(const std::wstring& problem) const
{
    OB_LOG(L"%s: %s\n", Where(), problem);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ConfigRow::Missing(const wchar_t* column) const
{
    return Refuse(column, L"the column is missing");
}

std::wstring ConfigRow::Where() const
{
    std::wstring where = L"data/levels.xml, sheet \"" + std::wstring(mId) + L"\", row " + std::to_wstring(mPosition);
    return mLabel.empty() ? where : where + L" (" + mLabel + L")";
}
