#include "Core/App/CriticalSection.h"

namespace app
{

CriticalSection gWindowCreationLock;

} // namespace app
