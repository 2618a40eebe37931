#include "Core/Base/SingletoneRegistry.h"

#include "Core/Base/SingletoneBase.h"

#include <cstdio>
#include <cstdlib>

namespace base
{

namespace
{

// The registry lives behind a plain pointer so that it is never destroyed by the C++ runtime
// before the exit hook; the flags are trivially destructible and valid for the whole exit.
SingletoneRegistry* gRegistry = nullptr;
bool gShutDown = false;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void SingletoneRegistry::Register(SingletoneBase* singleton)
{
    Get().mList.push_back(singleton);
}

void SingletoneRegistry::AddDependency(SingletoneBase* dependent, SingletoneBase* dependency)
{
    Get().mPairs.emplace_back(dependent, dependency);
}

void SingletoneRegistry::DestroyAll()
{
    if (gRegistry == nullptr)
        return;
    SortByDependencies();
    // Destructors may create singletons (which are appended): take entries one at a time.
    while (!gRegistry->mList.empty())
    {
        SingletoneBase* first = gRegistry->mList.front();
        gRegistry->mList.erase(gRegistry->mList.begin());
        delete first;
    }
    delete gRegistry;
    gRegistry = nullptr;
}

bool SingletoneRegistry::IsShutDown()
{
    return gShutDown;
}

std::vector<SingletoneBase*> SingletoneRegistry::GetOrder()
{
    return gRegistry == nullptr ? std::vector<SingletoneBase*>() : gRegistry->mList;
}

void SingletoneRegistry::SortByDependencies()
{
    if (gRegistry == nullptr)
        return;
    // An acyclic set of dependencies is sorted within n * n passes; a cycle would swap forever.
    const std::size_t count = gRegistry->mList.size();
    const std::size_t maxPasses = count * count + 1;
    for (std::size_t pass = 0; pass < maxPasses; ++pass)
    {
        if (!gRegistry->SortPass())
            return;
    }
    // The log may already be gone at exit: the reason goes to stderr.
    std::fputs("The singletons' dependencies form a cycle; they are deleted in the order reached.\n", stderr);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

SingletoneRegistry& SingletoneRegistry::Get()
{
    if (gRegistry == nullptr)
    {
        gRegistry = new SingletoneRegistry();
        // Registered with every new registry, so that the hook runs before any exit hook
        // registered while the registry was gone; a hook that finds no registry does nothing.
        std::atexit(&SingletoneRegistry::DestroyAtExit);
    }
    return *gRegistry;
}

void SingletoneRegistry::DestroyAtExit()
{
    DestroyAll();
    gShutDown = true;
}

std::size_t SingletoneRegistry::Find(const SingletoneBase* singleton) const
{
    for (std::size_t i = 0; i < mList.size(); ++i)
    {
        if (mList[i] == singleton)
            return i;
    }
    return mList.size();
}

bool SingletoneRegistry::SwapFirstReportedDependency()
{
    for (std::size_t p = 0; p < mList.size(); ++p)
    {
        if (mList[p] == nullptr)
            continue;
        for (SingletoneBase* dependency : mList[p]->GetDependencies())
        {
            const std::size_t d = Find(dependency);
            if (d < p)
            {
                std::swap(mList[p], mList[d]);
                return true;
            }
        }
    }
    return false;
}

bool SingletoneRegistry::SortPass()
{
    bool swapped = SwapFirstReportedDependency();
    for (const Pair& pair : mPairs)
    {
        const std::size_t dependent = Find(pair.first);
        const std::size_t dependency = Find(pair.second);
        if (dependency < dependent && dependent < mList.size())
        {
            std::swap(mList[dependent], mList[dependency]);
            swapped = true;
        }
    }
    return swapped;
}

} // namespace base
