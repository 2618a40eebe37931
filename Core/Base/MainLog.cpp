#include "Core/Base/MainLog.h"

#include "Core/Base/LogMute.h"
#include "Core/Base/SingletoneRegistry.h"

namespace base
{

MainLog* MainLog::Acquire()
{
    if (LogMute::IsMuted())
        return nullptr;
    if (SingletoneRegistry::IsShutDown())
        return Existing();
    return Instance();
}

} // namespace base
