#pragma once

namespace widget
{

class Frame;

/// A removal request waiting for the frame manager's next update.
struct PendingRemove
{
    Frame* frame = nullptr; ///< the frame to remove (null: the request was dropped)
    bool destroy = false;   ///< delete the frame once removed
};

} // namespace widget
