#include "Core/Base/SingletoneBase.h"

#include "Core/Base/SingletoneRegistry.h"

namespace base
{

SingletoneBase::SingletoneBase()
{
    SingletoneRegistry::Register(this);
}

SingletoneBase::~SingletoneBase() = default;

std::vector<SingletoneBase*> SingletoneBase::GetDependencies()
{
    return {};
}

} // namespace base
