#include "Core/Resource/ResourceManager.h"

namespace resource
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ResourceManager::~ResourceManager()
{
    for (auto& destroyer : mDestroyers)
        destroyer.reset();
    mDestroyers.clear();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void ResourceManager::UnloadAll()
{
    // Unloading only ever releases, never loads; but a release may use a type for the first
    // time, whose destroyer joins the list meanwhile, hence the walk by index.
    for (std::size_t i = 0; i < mDestroyers.size(); ++i)
    {
        while (mDestroyers[i]->UnloadOne())
        {
        }
    }
}

} // namespace resource
