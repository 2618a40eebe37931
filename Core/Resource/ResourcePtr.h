#pragma once

namespace resource
{

class Resource;

/// A counted handle to a resource: the object and its use count, which the resource manager
/// keeps with the object's entry. Copies add to the count; a handle that lets go (Reset,
/// assignment, destruction) takes one off and, when none is left, hands the object back to the
/// manager (Resource::Release), which unloads and deletes it.
///
/// A handle without a count refers to an object owned elsewhere (the render's built-in
/// shaders): it counts nothing and never releases the object. Main thread only.
class ResourcePtr
{
public:
    /// An empty handle.
    ResourcePtr() = default;
    /// A handle to object taking a share that the caller has already counted in *count; a null
    /// count makes an uncounted handle.
    ResourcePtr(Resource* object, int* count) : mObject(object), mCount(object != nullptr ? count : nullptr) {}
    /// Shares other's object, adding one to the count.
    ResourcePtr(const ResourcePtr& other);
    /// Lets go of the object.
    ~ResourcePtr();

    /// Lets go of the held object and shares other's. The new share is taken first, so that
    /// assigning a handle of the same object never releases it.
    ResourcePtr& operator=(const ResourcePtr& other);

    /// Lets go of the object; the handle is empty afterwards.
    void Reset();

    /// The object, or null.
    Resource* Get() const { return mObject; }
    /// Member access to the object.
    Resource* operator->() const { return mObject; }
    /// The object as the type it was got as (the caller knows it), or null.
    template <typename T>
    T* GetAs() const
    {
        return static_cast<T*>(mObject);
    }
    /// The use count, or null for an empty or uncounted handle.
    const int* GetCount() const { return mCount; }
    /// True when an object is held.
    explicit operator bool() const { return mObject != nullptr; }

private:
    Resource* mObject = nullptr;
    int* mCount = nullptr;
};

} // namespace resource
