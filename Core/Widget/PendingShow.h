#pragma once

#include "Core/Widget/FrameEntry.h"

namespace widget
{

/// A show request waiting for the frame manager's next update.
struct PendingShow
{
    Frame* frame = nullptr;        ///< the frame to show (null: the request was dropped)
    FrameMode mode = FRAME_NORMAL; ///< the mode to show it in
    bool activate = false;         ///< make it the active frame
};

} // namespace widget
