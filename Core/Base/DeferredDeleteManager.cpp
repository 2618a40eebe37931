#include "Core/Base/DeferredDeleteManager.h"

#include "Core/Base/DeferredDeletable.h"

#include <algorithm>

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DeferredDeleteManager::~DeferredDeleteManager()
{
    DeleteAll(mDeferred);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DeferredDeleteManager::DeleteLater(DeferredDeletable* object)
{
    if (object == nullptr || std::find(mDeferred.begin(), mDeferred.end(), object) != mDeferred.end())
        return;
    mDeferred.push_back(object);
}

void DeferredDeleteManager::DeleteDeferred()
{
    DeleteAll(mDeferred);
}

void DeleteAll(std::vector<DeferredDeletable*>& objects)
{
    // By index, and each entry cleared before its deletion: a destructor may append to the
    // vector (reallocating it) or reach this vector again.
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        DeferredDeletable* object = objects[i];
        objects[i] = nullptr;
        delete object;
    }
    objects.clear();
}

} // namespace base
