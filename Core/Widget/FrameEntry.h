#pragma once

namespace widget
{

class Frame;

/// The modes of a stacked frame, in the stack's order from the bottom.
enum FrameMode
{
    FRAME_NORMAL = 0,  ///< an ordinary frame (a screen, a board)
    FRAME_TOPMOST = 1, ///< above every normal frame
    FRAME_MODAL = 2,   ///< above everything; frames below it get no input
};

/// One entry of the frame manager's stack: a shown frame and its mode.
struct FrameEntry
{
    Frame* frame = nullptr;        ///< the frame (not owned)
    FrameMode mode = FRAME_NORMAL; ///< where the frame sits and whether it stops input
};

} // namespace widget
