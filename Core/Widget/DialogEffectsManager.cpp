#include "Core/Widget/DialogEffectsManager.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/DialogAnimEffectsData.h"
#include "Core/Widget/DialogEffectsData.h"

#include <tinyxml2.h>

namespace widget
{

namespace
{

/// text (UTF-8) as a wide string, for log lines.
std::wstring Wide(const std::string& text)
{
    return base::ToWide(text, base::ENCODING_UTF8);
}

/// Runs load on each child element of the child called name of parent (when there is one), in
/// order; the first error ends the walk and is returned.
template <typename Load>
OBResultEnum ForEachEntry(const tinyxml2::XMLElement& parent, const char* name, Load load)
{
    const tinyxml2::XMLElement* list = parent.FirstChildElement(name);
    if (list == nullptr)
        return OB_OK;
    for (const tinyxml2::XMLElement* entry = list->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement())
    {
        if (OBResultEnum result = load(*entry); result != OB_OK)
            return result;
    }
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DialogEffectsManager::DialogEffectsManager() : mResourceManager(resource::ResourceManager::Instance())
{
    RegisterCreator<DialogAnimEffectsData>("Anim");
}

DialogEffectsManager::~DialogEffectsManager() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum DialogEffectsManager::Load(const tinyxml2::XMLElement* effects)
{
    if (effects == nullptr)
    {
        OB_LOG(L"DialogEffects: there is no element to read the dialog effects from\n");
        return OB_FAIL;
    }
    if (OBResultEnum result = ForEachEntry(*effects, "Data", [this](const auto& e) { return LoadData(e); });
        result != OB_OK)
        return result;
    return ForEachEntry(*effects, "Dialogs", [this](const auto& e) { return LoadDialog(e); });
}

OBResultEnum DialogEffectsManager::GetEffects(Dialog* dialog, DialogEffects*& out)
{
    out = nullptr;
    if (dialog == nullptr)
        return OB_OK;
    const auto assigned = mDialogs.find(dialog->GetName());
    if (assigned == mDialogs.end())
        return OB_OK;
    const auto data = mData.find(assigned->second);
    if (data == mData.end())
    {
        OB_LOG(L"DialogEffects: the dialog '%s' uses the effects '%s', which are not defined\n",
               Wide(dialog->GetName()), Wide(assigned->second));
        return OB_FAIL;
    }
    return data->second->CreateEffects(dialog, out);
}

std::vector<base::SingletoneBase*> DialogEffectsManager::GetDependencies()
{
    return {mResourceManager};
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum DialogEffectsManager::AddCreator(const std::string& typeName,
                                              std::unique_ptr<DialogEffectsDataCreatorBase> creator)
{
    if (!mCreators.emplace(typeName, std::move(creator)).second)
    {
        OB_LOG(L"DialogEffects: a creator of '%s' effects is registered already\n", Wide(typeName));
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum DialogEffectsManager::LoadData(const tinyxml2::XMLElement& element)
{
    const auto creator = mCreators.find(element.Name());
    if (creator == mCreators.end())
    {
        OB_LOG(L"DialogEffects: %s: no kind of effects is called so\n", DialogEffectsData::Describe(element));
        return OB_FAIL;
    }
    const char* name = element.Attribute("name");
    if (name == nullptr)
    {
        OB_LOG(L"DialogEffects: %s has no \"name\"\n", DialogEffectsData::Describe(element));
        return OB_FAIL;
    }
    if (mData.count(name) != 0)
    {
        OB_LOG(L"DialogEffects: %s: effects of that name are defined already\n", DialogEffectsData::Describe(element));
        return OB_FAIL;
    }
    std::unique_ptr<DialogEffectsData> data(creator->second->Create());
    if (OBResultEnum result = data->Load(element, mRender); result != OB_OK)
        return result;
    mData.emplace(name, std::move(data));
    return OB_OK;
}

OBResultEnum DialogEffectsManager::LoadDialog(const tinyxml2::XMLElement& element)
{
    const char* effects = element.Attribute("effects");
    if (effects == nullptr)
    {
        OB_LOG(L"DialogEffects: %s has no \"effects\"\n", DialogEffectsData::Describe(element));
        return OB_FAIL;
    }
    if (!mDialogs.emplace(element.Name(), effects).second)
    {
        OB_LOG(L"DialogEffects: %s: the dialog has effects already\n", DialogEffectsData::Describe(element));
        return OB_FAIL;
    }
    return OB_OK;
}

} // namespace widget
