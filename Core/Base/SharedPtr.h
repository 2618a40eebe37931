#pragma once

#include <utility>

namespace base
{

/// A reference-counted owning pointer: the object and a separately allocated count, shared by
/// copies. The last holder to let go deletes the object (through its virtual destructor when T
/// is a base). Main thread only: the count is a plain int.
template <typename T>
class SharedPtr
{
public:
    /// An empty holder.
    SharedPtr() = default;

    /// Holds object with a new count of 1, or stays empty when object is null.
    explicit SharedPtr(T* object) : mObject(object), mCount(object != nullptr ? new int(1) : nullptr) {}

    /// Shares other's object and count.
    SharedPtr(const SharedPtr& other) : mObject(other.mObject), mCount(other.mCount)
    {
        if (mCount != nullptr)
            ++*mCount;
    }

    /// Lets go of the held object.
    ~SharedPtr() { Release(); }

    /// Lets go of the held object and shares other's. Safe when other is this holder or holds
    /// the same object: the new share is taken before the old one is released.
    SharedPtr& operator=(const SharedPtr& other)
    {
        SharedPtr taken(other);
        Swap(taken);
        return *this;
    }

    /// Lets go of the held object and holds object with a new count of 1 (empty when null).
    /// Resetting to the object already held keeps it, and its count, unchanged.
    void Reset(T* object = nullptr)
    {
        if (object != nullptr && object == mObject)
            return;
        SharedPtr taken(object);
        Swap(taken);
    }

    /// The held object, or null.
    T* Get() const { return mObject; }

    /// Member access to the held object.
    T* operator->() const { return mObject; }

    /// The held object.
    T& operator*() const { return *mObject; }

    /// True when an object is held.
    explicit operator bool() const { return mObject != nullptr; }

private:
    /// Exchanges the held objects and counts of two holders.
    void Swap(SharedPtr& other)
    {
        std::swap(mObject, other.mObject);
        std::swap(mCount, other.mCount);
    }

    /// Decrements the count; at 0 deletes the object and the count. The holder is empty before
    /// the object's destructor runs.
    void Release()
    {
        T* object = mObject;
        int* count = mCount;
        mObject = nullptr;
        mCount = nullptr;
        if (count == nullptr || --*count > 0)
            return;
        delete object;
        delete count;
    }

    T* mObject = nullptr;
    int* mCount = nullptr;
};

} // namespace base
