#pragma once

#include "Core/Base/Log.h"
#include "Core/Base/Singletone.h"

namespace base
{

/// The program's one log, a singleton created on first use and deleted at exit.
class MainLog : public Singletone<MainLog>, public Log
{
public:
    /// The log for a statement: the instance (created on first use), or null once the process
    /// is ending and the log is gone, so that late statements are dropped, and on a thread with a
    /// LogMute.
    static MainLog* Acquire();
};

} // namespace base
