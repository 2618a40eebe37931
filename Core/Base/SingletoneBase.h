#pragma once

#include "Core/Base/NoCopy.h"

#include <vector>

namespace base
{

/// Polymorphic base of every singleton. Construction registers the instance with the
/// singleton registry, which deletes all singletons at process exit in dependency order.
class SingletoneBase : public NoCopy
{
public:
    /// Registers this instance with the registry (created on first use).
    SingletoneBase();

    /// Does not unregister: only the registry deletes singletons.
    virtual ~SingletoneBase();

    /// The singletons this one must be destroyed before; none by default.
    virtual std::vector<SingletoneBase*> GetDependencies();
};

} // namespace base
