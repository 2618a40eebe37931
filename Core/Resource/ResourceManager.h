#pragma once

#include "Core/Base/LogSite.h"
#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"
#include "Core/Resource/Destroyer.h"
#include "Core/Resource/MapDestroyer.h"
#include "Core/Resource/ResourceMap.h"
#include "Core/Resource/ResourcePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace resource
{

/// Keeps every resource, per type a map from the resource's name to its one object and use
/// count. Get shares an object by name, creating it (named, initialised, not loaded) on the
/// first get; the object is unloaded and deleted when its last handle goes (Release). Names
/// are compared exactly: names that differ in letter case are different resources.
/// Main thread only.
class ResourceManager : public base::Singletone<ResourceManager>
{
public:
    /// A manager without maps; each type's map comes with the type's first use.
    ResourceManager() = default;
    /// Frees every type's map (see MapDestroyer), in the order the types were first used.
    ~ResourceManager() override;

    /// A handle to the T called name: the one already kept, or a new one, named and
    /// initialised but not loaded (the caller loads it). Empty when the new object's Init fails.
    template <typename T>
    ResourcePtr Get(const std::wstring& name);

    /// Unloads (when loaded) and deletes object and forgets it. An object that is not in the
    /// map (by pointer) is left alone: OB_OK. A failed unload is returned and leaves the object
    /// in the map, with no handle left; the next get of its name shares it again.
    template <typename T>
    OBResultEnum Release(T* object);

    /// Unloads every loaded resource of every type; the objects stay, with their handles,
    /// and load again on demand. The renderer's owner calls it before the renderer goes, so
    /// that no device object outlives it. A resource whose unload fails stays loaded.
    void UnloadAll();

    /// The map of type T, made on the first call, when its destroyer also joins the manager.
    template <typename T>
    ResourceMap<T>& GetResourceMap();

private:
    /// Where the map of type T lives.
    template <typename T>
    static ResourceMapSlot<T>& GetSlot()
    {
        static ResourceMapSlot<T> slot;
        return slot;
    }

    std::vector<std::unique_ptr<Destroyer>> mDestroyers;
};

// ---------------------------------------------------------------------------------------------
// Templates

template <typename T>
ResourcePtr ResourceManager::Get(const std::wstring& name)
{
    ResourceMap<T>& map = GetResourceMap<T>();
    const auto found = map.find(name);
    if (found != map.end())
    {
        ++*found->second.second;
        return ResourcePtr(found->second.first, found->second.second);
    }
    auto object = std::make_unique<T>();
    if (object->SetNameAndInit(name) != OB_OK)
    {
        OB_LOG(L"Resource '%s' could not be initialised.\n", name);
        return ResourcePtr();
    }
    T* kept = object.release();
    int* count = new int(0);
    map.emplace(name, std::make_pair(kept, count));
    ++*count;
    return ResourcePtr(kept, count);
}

template <typename T>
OBResultEnum ResourceManager::Release(T* object)
{
    ResourceMap<T>& map = GetResourceMap<T>();
    for (auto entry = map.begin(); entry != map.end(); ++entry)
    {
        if (entry->second.first != object)
            continue;
        if (object->IsLoaded())
        {
            const OBResultEnum result = object->UnLoad();
            if (result != OB_OK)
            {
                OB_LOG(L"Resource '%s' could not be unloaded; it is kept.\n", object->GetName());
                return result;
            }
        }
        int* count = entry->second.second;
        // The entry goes first: deleting the object may release other resources of this type.
        map.erase(entry);
        delete object;
        delete count;
        return OB_OK;
    }
    return OB_OK;
}

template <typename T>
ResourceMap<T>& ResourceManager::GetResourceMap()
{
    ResourceMapSlot<T>& slot = GetSlot<T>();
    if (slot.map == nullptr)
        slot.map = new ResourceMap<T>();
    if (!slot.registered)
    {
        mDestroyers.push_back(std::make_unique<MapDestroyer<T>>(&slot));
        slot.registered = true;
    }
    return *slot.map;
}

} // namespace resource
