#pragma once

#include "Core/Base/NoCopy.h"

#include <vector>

namespace base
{

class DeferredDeletable;

/// Deletes every non-null element of objects in order, then empties the vector. Objects added
/// to the vector by those destructors are deleted in the same pass.
void DeleteAll(std::vector<DeferredDeletable*>& objects);

/// Holds objects to be deleted later, at a point where none of them is running (the
/// application's frame, the frame manager's update).
class DeferredDeleteManager : public NoCopy
{
public:
    /// An empty queue.
    DeferredDeleteManager() = default;

    /// Deletes the objects still queued.
    virtual ~DeferredDeleteManager();

    /// Queues object for deletion at the next DeleteDeferred; an object already queued is not
    /// queued twice.
    void DeleteLater(DeferredDeletable* object);

    /// Deletes the queued objects now, in the order they were queued.
    void DeleteDeferred();

private:
    std::vector<DeferredDeletable*> mDeferred;
};

} // namespace base
