#include "Core/App/Win32/ThreadWin32.h"

#include "Core/App/Application.h"
#include "Core/App/TimerLocal.h"

namespace app
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ThreadWin32::ThreadWin32(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock)
    : ThreadBase(deleteWhenDone, autoFinish, keepParentAlive, withLock)
{
}

ThreadWin32::~ThreadWin32()
{
    if (mThread.joinable())
        mThread.join();
}

// ---------------------------------------------------------------------------------------------
// Public operations

int ThreadWin32::Start()
{
    if (mThread.joinable())
        return 1;
    Application::Instance()->RegisterThread(static_cast<Thread*>(this));
    mThread = std::thread([this] { Execute(); });
    return 0;
}

int ThreadWin32::Execute()
{
    TimerLocal timer;
    timer.Start();
    while (!(IsDone() && HasNoChildren()))
    {
        timer.Tick();
        Tick(timer.GetFrameTime());
    }
    return 0;
}

void ThreadWin32::SetPriority(ThreadPriority priority)
{
    mPriority = priority;
}

} // namespace app
