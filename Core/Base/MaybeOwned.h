#pragma once

#include "Core/Base/NoCopy.h"

namespace base
{

/// A pointer to an object that its holder either owns (and deletes) or only borrows, as the
/// one who hands it over says.
template <typename T>
class MaybeOwned : public NoCopy
{
public:
    /// Holds nothing.
    MaybeOwned() = default;
    /// Deletes the object when owned.
    ~MaybeOwned() { Reset(nullptr, false); }

    /// Holds object (null: nothing), owned when owned; an owned object held before is deleted
    /// first, unless it is object itself.
    void Reset(T* object, bool owned)
    {
        if (mOwned && mObject != object)
            delete mObject;
        mObject = object;
        mOwned = owned && object != nullptr;
    }

    /// The object, or null.
    T* Get() const { return mObject; }
    /// The object, to call it; it must be there.
    T* operator->() const { return mObject; }
    /// True when the object is owned.
    bool IsOwned() const { return mOwned; }

private:
    T* mObject = nullptr;
    bool mOwned = false;
};

} // namespace base
