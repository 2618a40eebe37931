#include "Core/Base/Task.h"

#include "Core/Base/CriticalSection.h"
#include "Core/Base/ScopedLock.h"

#include <algorithm>

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Task::Task(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock)
    : mAutoFinish(autoFinish), mDeleteWhenDone(deleteWhenDone), mKeepParentAlive(keepParentAlive)
{
    if (withLock)
        mLock = std::make_unique<CriticalSection>();
}

Task::~Task() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

int Task::OnStart()
{
    return 0;
}

int Task::Update(float /*dt*/)
{
    return 0;
}

void Task::OnFinish()
{
    mDone = true;
}

int Task::Tick(float dt)
{
    if (mDone && mChildren.empty())
        return 0;
    if (!mStarted)
    {
        mStarted = true;
        if (int result = OnStart(); result != 0)
            return result;
    }
    if (int result = TickChildren(dt); result != 0)
        return result;
    if (int result = Update(dt); result != 0)
        return result;
    AutoFinish();
    return 0;
}

int Task::TickChildren(float dt)
{
    // Children added meanwhile wait in the pending list, so the child list is stable here.
    for (std::size_t i = 0; i < mChildren.size(); ++i)
    {
        if (int result = mChildren[i]->Tick(dt); result != 0)
            return result;
    }
    JoinPendingChildren();
    RemoveFinishedTasks(mChildren);
    return 0;
}

void Task::Finish()
{
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->Finish();
    mFinishing = true;
    OnFinish();
}

bool Task::AddChild(Task* child)
{
    ScopedLock lock(mLock.get());
    mPendingChildren.push_back(child);
    return true;
}

bool Task::HasNoChildren() const
{
    return mChildren.empty();
}

bool Task::HasKeepAliveChild() const
{
    return std::any_of(mChildren.begin(), mChildren.end(), [](const Task* child) { return child->mKeepParentAlive; });
}

void Task::DeleteChildren()
{
    // Children still waiting to join are children all the same.
    JoinPendingChildren();
    for (Task* child : mChildren)
        delete child;
    mChildren.clear();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Task::JoinPendingChildren()
{
    ScopedLock lock(mLock.get());
    mChildren.insert(mChildren.end(), mPendingChildren.begin(), mPendingChildren.end());
    mPendingChildren.clear();
}

void Task::AutoFinish()
{
    ScopedLock lock(mLock.get());
    if (!mFinishing && mPendingChildren.empty() && mAutoFinish && !HasKeepAliveChild())
        Finish();
}

} // namespace base
