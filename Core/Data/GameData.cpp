#include "Core/Data/GameData.h"

#include "Core/Data/GameDataXml.h"

namespace data
{

// ---------------------------------------------------------------------------------------------
// Free functions

OBResultEnum LoadGameData(const std::wstring& name, std::unique_ptr<GameData>& out)
{
    out.reset();
    auto document = std::make_unique<GameDataXml>();
    if (document->Load(L"data/" + name + L".xml") != OB_OK)
        return OB_FAIL;
    out = std::move(document);
    return OB_OK;
}

} // namespace data
