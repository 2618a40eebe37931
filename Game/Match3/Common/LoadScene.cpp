#include "Game/Match3/Common/LoadScene.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/LogSite.h"
#include "Core/Resource/ResourceManager.h"
#include "Framework/GuiDefaults.h"

OBResultEnum LoadScene(const std::wstring& path, resource::ResourcePtr& out)
{
    out = resource::ResourceManager::Instance()->Get<animation::AnimData>(path);
    auto* scene = out.GetAs<animation::AnimData>();
    if (scene == nullptr)
    {
        OB_LOG(L"The scene '%s' cannot be made\n", path);
        out.Reset();
        return OB_FAIL;
    }
    scene->SetRender(gui::GuiDefaults::GetRender());
    if (scene->IsLoaded())
        return OB_OK;
    if (const OBResultEnum loaded = scene->Load(); loaded != OB_OK)
    {
        OB_LOG(L"The scene '%s' cannot be loaded\n", path);
        out.Reset();
        return loaded;
    }
    return OB_OK;
}
