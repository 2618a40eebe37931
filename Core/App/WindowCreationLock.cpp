#include "Core/App/WindowCreationLock.h"

namespace app
{

base::CriticalSection gWindowCreationLock;

} // namespace app
