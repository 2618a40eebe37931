#include "Core/Resource/ResourcePtr.h"

#include "Core/Resource/Resource.h"

#include <utility>

namespace resource
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ResourcePtr::ResourcePtr(const ResourcePtr& other) : mObject(other.mObject), mCount(other.mCount)
{
    if (mCount != nullptr)
        ++*mCount;
}

ResourcePtr::~ResourcePtr()
{
    Reset();
}

// ---------------------------------------------------------------------------------------------
// Public operations

ResourcePtr& ResourcePtr::operator=(const ResourcePtr& other)
{
    ResourcePtr taken(other);
    std::swap(mObject, taken.mObject);
    std::swap(mCount, taken.mCount);
    return *this;
}

void ResourcePtr::Reset()
{
    Resource* object = mObject;
    int* count = mCount;
    mObject = nullptr;
    mCount = nullptr;
    // The count belongs to the manager's entry: the manager frees it with the object.
    if (count == nullptr || --*count > 0)
        return;
    object->Release();
}

} // namespace resource
