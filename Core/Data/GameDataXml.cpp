#include "Core/Data/GameDataXml.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/Data/GameDataSheetXml.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"

namespace data
{

namespace
{

constexpr const char* kRootName = "Data";
constexpr const char* kSheetName = "DataSheet";
constexpr const char* kIdAttribute = "id";

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameDataXml::GameDataXml() : mDocument(true)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameDataXml::Load(const std::wstring& path)
{
    const std::unique_ptr<file::FileInfo> info = file::FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    if (!info)
    {
        OB_LOG(L"Game data %s does not exist\n", path);
        return OB_FAIL;
    }
    const base::StreamHolder stream = info->Open();
    if (!stream)
    {
        OB_LOG(L"Game data %s cannot be opened\n", path);
        return OB_FAIL;
    }
    if (LoadFromStream(*stream) != OB_OK)
    {
        OB_LOG(L"Game data %s cannot be loaded\n", path);
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum GameDataXml::LoadFromStream(base::Stream& stream)
{
    mDocument.Clear();
    mSheets.clear();
    std::string bytes;
    if (base::StreamReadAll(stream, bytes) != OB_OK)
    {
        OB_LOG(L"Game data: the stream could not be read whole\n");
        return OB_FAIL;
    }
    if (mDocument.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        OB_LOG(L"Game data: not well-formed XML (line %d)\n", mDocument.ErrorLineNum());
        return OB_FAIL;
    }
    IndexSheets();
    return OB_OK;
}

OBResultEnum GameDataXml::CopyFrom(GameData& source)
{
    if (mDocument.FirstChild() != nullptr)
        return OB_FAIL;
    tinyxml2::XMLElement* data = mDocument.NewElement(kRootName);
    mDocument.InsertEndChild(data);
    const int count = source.GetSheetCount();
    for (int i = 0; i < count; ++i)
    {
        std::unique_ptr<GameDataSheet> sheet;
        if (source.GetSheet(i, sheet) != OB_OK)
            return OB_FAIL;
        const std::wstring id = sheet->GetId();
        tinyxml2::XMLElement* element = mDocument.NewElement(kSheetName);
        element->SetAttribute(kIdAttribute,
                              base::ToNarrow(id.empty() ? sheet->GetName() : id, base::ENCODING_UTF8).c_str());
        data->InsertEndChild(element);
        mSheets.push_back(element);
        GameDataSheetXml copy(element);
        if (copy.CopyFrom(*sheet) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

int GameDataXml::GetSheetCount() const
{
    return static_cast<int>(mSheets.size());
}

OBResultEnum GameDataXml::GetSheetName(int index, std::wstring& out) const
{
    const tinyxml2::XMLElement* element = SheetAt(index);
    if (element == nullptr)
        return OB_FAIL;
    out = base::ToWide(element->Name(), base::ENCODING_UTF8);
    return OB_OK;
}

OBResultEnum GameDataXml::GetSheet(int index, std::unique_ptr<GameDataSheet>& out)
{
    out.reset();
    tinyxml2::XMLElement* element = SheetAt(index);
    if (element == nullptr)
        return OB_FAIL;
    out = std::make_unique<GameDataSheetXml>(element);
    return OB_OK;
}

OBResultEnum GameDataXml::GetSheetById(const std::wstring& id, std::unique_ptr<GameDataSheet>& out)
{
    out.reset();
    tinyxml2::XMLElement* data = Data();
    if (data == nullptr)
        return OB_FAIL;
    for (tinyxml2::XMLElement* e = data->FirstChildElement(kSheetName); e != nullptr;
         e = e->NextSiblingElement(kSheetName))
    {
        const char* sheetId = e->Attribute(kIdAttribute);
        if (sheetId != nullptr && base::ToWide(sheetId, base::ENCODING_UTF8) == id)
        {
            out = std::make_unique<GameDataSheetXml>(e);
            return OB_OK;
        }
    }
    return OB_FAIL;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

tinyxml2::XMLElement* GameDataXml::Data()
{
    return mDocument.FirstChildElement(kRootName);
}

void GameDataXml::IndexSheets()
{
    mSheets.clear();
    tinyxml2::XMLElement* data = Data();
    for (tinyxml2::XMLElement* e = data != nullptr ? data->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement())
        mSheets.push_back(e);
}

tinyxml2::XMLElement* GameDataXml::SheetAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mSheets.size())
        return nullptr;
    return mSheets[static_cast<std::size_t>(index)];
}

} // namespace data
