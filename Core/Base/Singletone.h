#pragma once

#include "Core/Base/SingletoneBase.h"

namespace base
{

/// Template base of a singleton class T: one lazily created instance, reached through
/// Instance(), deleted at process exit by the singleton registry.
///
/// T is created with `T::CreateInstance()`, which defaults to `new T`; a class may hide it
/// with its own static CreateInstance (the application is created by a factory).
template <typename T>
class Singletone : public SingletoneBase
{
public:
    /// The instance, created (and registered) on first use. Main thread only.
    static T* Instance()
    {
        if (sInstance == nullptr)
        {
            sInstance = T::CreateInstance();
            sRegistered = sInstance;
        }
        return sInstance;
    }

    /// The instance when it exists, else null; never creates it.
    static T* Existing() { return sInstance; }

    /// Default creation of the instance.
    static T* CreateInstance() { return new T(); }

protected:
    Singletone() = default;

    /// Forgets the instance so that a later Instance() cannot reach the deleted object.
    ~Singletone() override
    {
        if (sRegistered == this)
        {
            sInstance = nullptr;
            sRegistered = nullptr;
        }
    }

private:
    inline static T* sInstance = nullptr;
    // The instance as its base, compared in the destructor, where T no longer exists.
    inline static SingletoneBase* sRegistered = nullptr;
};

} // namespace base
