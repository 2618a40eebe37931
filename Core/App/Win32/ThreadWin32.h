#pragma once

#include "Core/App/ThreadBase.h"

#include <thread>

namespace app
{

/// Scheduling priorities of a thread, from idle to real time.
enum class ThreadPriority
{
    Idle,
    Lowest,
    Normal,
    Highest,
    TimeCritical,
    RealTime,
};

/// A task with a frame-timed loop. The application runs the loop on the main thread; any
/// other thread runs it on a thread of its own after Start.
class ThreadWin32 : public ThreadBase
{
public:
    /// Creates the task part with its options.
    ThreadWin32(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock);

    /// Waits for the thread started by Start, if any.
    ~ThreadWin32() override;

    /// Registers the thread with the application and runs Execute on a new thread.
    virtual int Start();

    /// The loop: ticks this task with the frame time until it is done and has no children.
    virtual int Execute();

    /// Records the thread's scheduling priority; the platform's default scheduling applies.
    virtual void SetPriority(ThreadPriority priority);

    /// The priority last set (Normal by default).
    ThreadPriority GetPriority() const { return mPriority; }

private:
    std::thread mThread;
    ThreadPriority mPriority = ThreadPriority::Normal;
};

} // namespace app
