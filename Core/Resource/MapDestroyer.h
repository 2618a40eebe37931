#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/Destroyer.h"
#include "Core/Resource/ResourceMap.h"

namespace resource
{

/// Frees the map of type T when the resource manager goes. The entries still in it are freed
/// without unloading or deleting their objects: by then every owner of a handle has let go (the
/// singletons that hold resources go before the manager). The slot is emptied, so that a
/// manager made later starts the type with a fresh map.
template <typename T>
class MapDestroyer : public Destroyer
{
public:
    /// A destroyer of the map in slot.
    explicit MapDestroyer(ResourceMapSlot<T>* slot) : mSlot(slot) {}

    /// Deletes the map and empties the slot.
    ~MapDestroyer() override
    {
        delete mSlot->map;
        mSlot->map = nullptr;
        mSlot->registered = false;
    }

    /// Unloads the first loaded resource of the map that unloads without error; false when
    /// there is none. The walk ends at the unload, which may release other resources.
    bool UnloadOne() override
    {
        if (mSlot->map == nullptr)
            return false;
        for (auto& [name, entry] : *mSlot->map)
        {
            if (entry.first->IsLoaded() && entry.first->UnLoad() == OB_OK)
                return true;
        }
        return false;
    }

private:
    ResourceMapSlot<T>* mSlot;
};

} // namespace resource
