#pragma once

#include "Core/Base/NoCopy.h"

#include <new>
#include <utility>

namespace base
{

/// Storage for a static object that is never destroyed.
///
/// Lifetime rule: every static with a destructor registers it with atexit when it is first
/// constructed, and the hooks run newest first. A function-level static first used after the
/// first singleton exists is therefore destroyed before the singleton registry deletes the
/// singletons. A static that a singleton may still reach from its destructor (the message
/// subscriber maps, the shared hit-test delegates) must be a NeverDestroyed instead:
///
///     static base::NeverDestroyed<Map> sMap;
///     return sMap.Get();
///
/// Its own destructor is trivial, so nothing is registered for exit; whatever the value owns
/// stays reachable from static storage, so the leak checker does not report it.
template <typename T>
class NeverDestroyed : public NoCopy
{
public:
    /// Constructs the value in place from args.
    template <typename... Args>
    explicit NeverDestroyed(Args&&... args)
    {
        ::new (static_cast<void*>(mStorage)) T(std::forward<Args>(args)...);
    }

    /// The value; valid until the process ends.
    T& Get() { return *std::launder(reinterpret_cast<T*>(mStorage)); }

    /// Member access to the value.
    T* operator->() { return &Get(); }

private:
    alignas(T) unsigned char mStorage[sizeof(T)];
};

} // namespace base
