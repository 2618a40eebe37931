#pragma once

#include <memory>
#include <vector>

namespace base
{

class CriticalSection;

/// A node of the tree of tasks that the main loop ticks once per frame with the frame time.
/// A task starts once, updates every frame after its children, and finishes; finished
/// tasks leave their parent's child list by themselves. The child list does not own its
/// tasks, except that children with deleteWhenDone are deleted when they are removed.
class Task
{
public:
    /// Creates a task with its options; withLock gives it a lock guarding the pending
    /// children and the auto-finish decision.
    Task(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock);

    /// Empties both child lists; the children themselves are not deleted.
    virtual ~Task();

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Called once, on the first tick; a non-zero result is an error and ends that tick.
    virtual int OnStart();

    /// Called every tick after the children; a non-zero result is an error.
    virtual int Update(float dt);

    /// Called by Finish after the children finished; the default sets done.
    virtual void OnFinish();

    /// One frame of this task and its subtree. Returns the first non-zero result met.
    int Tick(float dt);

    /// The children's part of a tick: ticks them, lets pending children join and removes the
    /// children that are done and childless. Returns the first non-zero child result.
    int TickChildren(float dt);

    /// Finishes the subtree depth-first: the children, then this task (OnFinish).
    void Finish();

    /// Queues a child; it joins the child list at the end of the next pass over the children.
    bool AddChild(Task* child);

    /// True when the child list is empty (pending children are not counted).
    bool HasNoChildren() const;

    /// True when some child of the child list keeps this task alive.
    bool HasKeepAliveChild() const;

    /// Deletes every child object, those still waiting to join included; both lists end empty.
    void DeleteChildren();

    /// True once the task is done (set by OnFinish or by its owner).
    bool IsDone() const { return mDone; }

    /// Marks the task done; owners whose OnFinish does not set it call this.
    void SetDone(bool done) { mDone = done; }

    /// True once Finish has been called.
    bool IsFinishing() const { return mFinishing; }

    /// True when the parent deletes this task as it removes it from its children.
    bool GetDeleteWhenDone() const { return mDeleteWhenDone; }

    /// True while this task, as a child, stops its parent's auto-finish.
    bool GetKeepParentAlive() const { return mKeepParentAlive; }

    /// The children, in order (pending children excluded).
    const std::vector<Task*>& GetChildren() const { return mChildren; }

protected:
    /// The task's lock, or null when it was created without one.
    CriticalSection* GetLock() const { return mLock.get(); }

private:
    /// Moves the pending children to the end of the child list.
    void JoinPendingChildren();

    /// Finishes this task when it may finish by itself.
    void AutoFinish();

    bool mFinishing = false;
    bool mDone = false;
    std::vector<Task*> mChildren;
    std::vector<Task*> mPendingChildren;
    bool mAutoFinish;
    bool mDeleteWhenDone;
    bool mKeepParentAlive;
    bool mStarted = false;
    std::unique_ptr<CriticalSection> mLock;
};

/// Removes from tasks those that are done and childless, deleting the ones made with
/// deleteWhenDone; the others keep their order.
template <typename T>
void RemoveFinishedTasks(std::vector<T*>& tasks)
{
    for (std::size_t i = 0; i < tasks.size();)
    {
        T* task = tasks[i];
        if (!task->IsDone() || !task->HasNoChildren())
        {
            ++i;
            continue;
        }
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
        if (task->GetDeleteWhenDone())
            delete task;
    }
}

} // namespace base
