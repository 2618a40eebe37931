#include "Core/Data/GameData.h"

#include "Core/Base/LogSite.h"
#include "Core/Data/GameDataXml.h"
#include "Core/File/FileManager.h"

namespace data
{

// ---------------------------------------------------------------------------------------------
// Free functions

OBResultEnum LoadGameData(const std::wstring& name, std::unique_ptr<GameData>& out)
{
    out.reset();
    const std::wstring path = L"data/" + name + L".xml";
    if (!file::FileManager::Instance()->FileExists(path, nullptr, 0, nullptr))
    {
        OB_LOG(L"Game data %s does not exist\n", path);
        return OB_FAIL;
    }
    auto document = std::make_unique<GameDataXml>();
    if (document->Load(path) != OB_OK)
        return OB_FAIL;
    out = std::move(document);
    return OB_OK;
}

} // namespace data
