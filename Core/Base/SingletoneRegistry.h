#pragma once

#include <utility>
#include <vector>

namespace base
{

class SingletoneBase;

/// Owns every singleton from its construction to process exit. At exit (an atexit hook
/// registered when the registry is created) the singletons are deleted in order of
/// construction, except that each one is moved ahead of the singletons it depends on.
class SingletoneRegistry
{
public:
    /// Appends a newly constructed singleton (called by SingletoneBase's constructor).
    static void Register(SingletoneBase* singleton);

    /// Records that dependent must be destroyed before dependency.
    static void AddDependency(SingletoneBase* dependent, SingletoneBase* dependency);

    /// Sorts by dependencies and deletes every singleton, first entry first. A singleton
    /// created meanwhile (by a destructor) is deleted in the same pass. Runs at process exit;
    /// tests call it to start with fresh services.
    static void DestroyAll();

    /// True once the exit hook has run: the process is ending and services are gone.
    static bool IsShutDown();

    /// The registered singletons in their current order (for tests and diagnostics).
    static std::vector<SingletoneBase*> GetOrder();

    /// Puts every singleton ahead of the singletons it depends on (called by DestroyAll).
    /// Passes are bounded, so a dependency cycle ends the sort (with a note on stderr) instead of
    /// hanging it.
    static void SortByDependencies();

private:
    using Pair = std::pair<SingletoneBase*, SingletoneBase*>;

    SingletoneRegistry() = default;

    /// The registry, created on first use together with the exit hook.
    static SingletoneRegistry& Get();

    /// The exit hook.
    static void DestroyAtExit();

    /// Index of the first entry holding singleton, or the list's size when it is absent.
    std::size_t Find(const SingletoneBase* singleton) const;

    /// Swaps the first singleton found behind one of its reported dependencies; true when it did.
    bool SwapFirstReportedDependency();

    /// One pass over the list and the explicit pairs; true when something was swapped.
    bool SortPass();

    std::vector<Pair> mPairs;
    std::vector<SingletoneBase*> mList;
};

} // namespace base
