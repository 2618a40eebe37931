#include "Core/Data/GameDataSheetXml.h"

#include "Core/Base/Strings.h"
#include "Core/Data/GameDataRecordXml.h"

#include <tinyxml2.h>

namespace data
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameDataSheetXml::GameDataSheetXml(tinyxml2::XMLElement* element)
    : mElement(element), mName(base::ToWide(element->Name(), base::ENCODING_UTF8))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameDataSheetXml::CopyFrom(GameDataSheet& source)
{
    std::unique_ptr<GameDataRecord> records;
    if (source.GetRecords(records) != OB_OK || !records)
        return OB_FAIL;
    GameDataRecordXml target(mElement);
    for (; records->IsValid(); records->Next())
        target.CopyFrom(*records);
    return OB_OK;
}

std::wstring GameDataSheetXml::GetId() const
{
    const char* id = mElement->Attribute("id");
    return id != nullptr ? base::ToWide(id, base::ENCODING_UTF8) : std::wstring();
}

OBResultEnum GameDataSheetXml::GetRecords(std::unique_ptr<GameDataRecord>& out)
{
    out = std::make_unique<GameDataRecordXml>(mElement);
    return OB_OK;
}

} // namespace data
