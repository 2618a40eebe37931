#include "Core/Widget/DialogAnimEffectsData.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/DialogAnimEffects.h"

#include <tinyxml2.h>

#include <memory>

namespace widget
{

namespace
{

/// out := the scene called name, loaded through render.
OBResultEnum LoadScene(const std::wstring& name, render::Render* render, resource::ResourcePtr& out)
{
    out = resource::ResourceManager::Instance()->Get<animation::AnimData>(name);
    auto* scene = out.GetAs<animation::AnimData>();
    if (scene == nullptr)
    {
        OB_LOG(L"The dialog effect scene '%s' cannot be had\n", name);
        return OB_FAIL;
    }
    scene->SetRender(render);
    if (scene->IsLoaded())
        return OB_OK;
    if (OBResultEnum result = scene->Load(); result != OB_OK)
    {
        OB_LOG(L"The dialog effect scene '%s' cannot be loaded\n", name);
        return result;
    }
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DialogAnimEffectsData::DialogAnimEffectsData() = default;

DialogAnimEffectsData::~DialogAnimEffectsData() = default;

// ---------------------------------------------------------------------------------------------
// Definition operations

OBResultEnum DialogAnimEffectsData::Load(const tinyxml2::XMLElement& element, render::Render* render)
{
    mRender = render;
    const char* show = element.Attribute("show_anim_data");
    const char* hide = element.Attribute("hide_anim_data");
    if (show == nullptr || hide == nullptr)
    {
        OB_LOG(L"DialogEffects: %s needs both \"show_anim_data\" and \"hide_anim_data\"\n", Describe(element));
        return OB_FAIL;
    }
    mShowSceneName = base::ToWide(show, base::ENCODING_UTF8);
    mHideSceneName = base::ToWide(hide, base::ENCODING_UTF8);
    if (element.Attribute("preload") == nullptr)
        return OB_OK;
    mPreload = true;
    OBResultEnum result = LoadShowAnim(mShowScene);
    if (result == OB_OK)
        result = LoadHideAnim(mHideScene);
    if (result == OB_OK)
        result = CheckScene(mShowScene, mShowSceneName);
    if (result == OB_OK)
        result = CheckScene(mHideScene, mHideSceneName);
    if (result != OB_OK)
        OB_LOG(L"DialogEffects: the scenes that %s preloads are not fit to play\n", Describe(element));
    return result;
}

OBResultEnum DialogAnimEffectsData::CreateEffects(Dialog* dialog, DialogEffects*& out) const
{
    out = nullptr;
    auto effects = std::make_unique<DialogAnimEffects>();
    if (OBResultEnum result = effects->Init(dialog, *this); result != OB_OK)
        return result;
    out = effects.release();
    return OB_OK;
}

OBResultEnum DialogAnimEffectsData::LoadShowAnim(resource::ResourcePtr& out) const
{
    return LoadScene(mShowSceneName, mRender, out);
}

OBResultEnum DialogAnimEffectsData::LoadHideAnim(resource::ResourcePtr& out) const
{
    return LoadScene(mHideSceneName, mRender, out);
}

OBResultEnum DialogAnimEffectsData::CheckScene(const resource::ResourcePtr& scene, const std::wstring& name)
{
    const auto* data = scene.GetAs<animation::AnimData>();
    if (data == nullptr || !data->IsLoaded())
    {
        OB_LOG(L"The dialog effect scene '%s' is not loaded\n", name);
        return OB_FAIL;
    }
    if (data->GetObjectCount() != 1)
    {
        OB_LOG(L"The dialog effect scene '%s' holds %d objects; it must hold exactly one\n", name,
               static_cast<int>(data->GetObjectCount()));
        return OB_FAIL;
    }
    return OB_OK;
}

} // namespace widget
