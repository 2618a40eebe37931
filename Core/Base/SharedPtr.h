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
        if (other.mCount == mCount)
            return *this; // the same share (or both empty): nothing changes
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
    // GCC 12 cannot see that a count shared by several holders stays above 0 until the last
    // one lets go, and warns of a use after free where copies of one holder are released in turn.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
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
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

    T* mObject = nullptr;
    int* mCount = nullptr;
};

} // namespace base
