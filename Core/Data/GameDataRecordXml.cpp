#include "Core/Data/GameDataRecordXml.h"

#include "Core/Base/Parse.h"
#include "Core/Base/Strings.h"

#include <tinyxml2.h>

namespace data
{

namespace
{

constexpr const char* kRecordName = "Element";

bool ToBool(const char* text)
{
    return base::ParseBool(text);
}

int ToInt(const char* text)
{
    return base::ParseInt(text);
}

unsigned ToUnsigned(const char* text)
{
    return static_cast<unsigned>(base::ParseInt(text));
}

float ToFloat(const char* text)
{
    return static_cast<float>(base::ParseFloat(text));
}

std::wstring ToText(const char* text)
{
    return base::ToWide(text, base::ENCODING_ANSI);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameDataRecordXml::GameDataRecordXml(tinyxml2::XMLElement* sheet)
    : mSheet(sheet), mCurrent(sheet != nullptr ? sheet->FirstChildElement(kRecordName) : nullptr)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameDataRecordXml::CopyFrom(const GameDataRecord& source)
{
    if (mSheet == nullptr || !source.IsValid())
        return OB_FAIL;
    tinyxml2::XMLElement* record = mSheet->GetDocument()->NewElement(kRecordName);
    for (int i = 0; i < source.GetAttributeCount(); ++i)
    {
        std::wstring name;
        if (source.GetAttributeName(i, name) != OB_OK)
            continue;
        const std::wstring value = source.GetString(name, std::wstring(), nullptr);
        record->SetAttribute(base::ToNarrow(name, base::ENCODING_UTF8).c_str(),
                             base::ToNarrow(value, base::ENCODING_UTF8).c_str());
    }
    mSheet->InsertEndChild(record);
    return OB_OK;
}

bool GameDataRecordXml::Next()
{
    if (mCurrent != nullptr)
        mCurrent = mCurrent->NextSiblingElement(kRecordName);
    return IsValid();
}

bool GameDataRecordXml::HasAttribute(const std::wstring& name) const
{
    return FieldText(name) != nullptr;
}

int GameDataRecordXml::GetAttributeCount() const
{
    int count = 0;
    for (const tinyxml2::XMLAttribute* a = mCurrent != nullptr ? mCurrent->FirstAttribute() : nullptr; a != nullptr;
         a = a->Next())
        ++count;
    return count;
}

OBResultEnum GameDataRecordXml::GetAttributeName(int index, std::wstring& out) const
{
    if (mCurrent == nullptr || index < 0)
        return OB_FAIL;
    const tinyxml2::XMLAttribute* attribute = mCurrent->FirstAttribute();
    for (int i = 0; i < index && attribute != nullptr; ++i)
        attribute = attribute->Next();
    if (attribute == nullptr)
        return OB_FAIL;
    out = base::ToWide(attribute->Name(), base::ENCODING_UTF8);
    return OB_OK;
}

bool GameDataRecordXml::GetBool(const std::wstring& name, bool defaultValue, bool* found) const
{
    return Get(name, defaultValue, found, ToBool);
}

int GameDataRecordXml::GetInt(const std::wstring& name, int defaultValue, bool* found) const
{
    return Get(name, defaultValue, found, ToInt);
}

unsigned GameDataRecordXml::GetInt(const std::wstring& name, unsigned defaultValue, bool* found) const
{
    return Get(name, defaultValue, found, ToUnsigned);
}

float GameDataRecordXml::GetFloat(const std::wstring& name, float defaultValue, bool* found) const
{
    return Get(name, defaultValue, found, ToFloat);
}

std::wstring GameDataRecordXml::GetString(const std::wstring& name, const std::wstring& defaultValue, bool* found) const
{
    return Get(name, defaultValue, found, ToText);
}

OBResultEnum GameDataRecordXml::ReadBool(const std::wstring& name, bool& out) const
{
    return Read(name, out, ToBool);
}

OBResultEnum GameDataRecordXml::ReadInt(const std::wstring& name, int& out) const
{
    return Read(name, out, ToInt);
}

OBResultEnum GameDataRecordXml::ReadInt(const std::wstring& name, unsigned& out) const
{
    return Read(name, out, ToUnsigned);
}

OBResultEnum GameDataRecordXml::ReadFloat(const std::wstring& name, float& out) const
{
    return Read(name, out, ToFloat);
}

OBResultEnum GameDataRecordXml::ReadString(const std::wstring& name, std::wstring& out) const
{
    return Read(name, out, ToText);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

const char* GameDataRecordXml::FieldText(const std::wstring& name) const
{
    if (mCurrent == nullptr)
        return nullptr;
    return mCurrent->Attribute(base::ToNarrow(name, base::ENCODING_ANSI).c_str());
}

template <typename T, typename Convert>
T GameDataRecordXml::Get(const std::wstring& name, T defaultValue, bool* found, Convert convert) const
{
    const char* text = FieldText(name);
    if (found != nullptr)
        *found = text != nullptr;
    return text != nullptr ? convert(text) : defaultValue;
}

template <typename T, typename Convert>
OBResultEnum GameDataRecordXml::Read(const std::wstring& name, T& out, Convert convert) const
{
    const char* text = FieldText(name);
    if (text == nullptr)
        return OB_FAIL;
    out = convert(text);
    return OB_OK;
}

} // namespace data
