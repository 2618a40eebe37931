#pragma once

#include "Core/Base/Task.h"

namespace app
{

/// A task that can run a main loop of its own: the base of threads and of the application.
class ThreadBase : public base::Task
{
public:
    /// Creates the task part with its options.
    ThreadBase(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock)
        : base::Task(deleteWhenDone, autoFinish, keepParentAlive, withLock)
    {
    }
};

} // namespace app
