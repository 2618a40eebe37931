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

} // namespace resource
