#pragma once

#include "Core/Base/Result.h"
#include "Core/Widget/Frame.h"

namespace framework
{

// TODO(boards): widget::BaseBoard (boards and dialogs, built after the frames) takes this
// class's place: once it exists this header becomes
//     #include "Core/Widget/BaseBoard.h"
//     namespace framework { using Board = widget::BaseBoard; }
// and nothing else changes. Until then a board is a frame with a one-time initialisation.

/// A full-screen frame that the application shows one at a time (SetBoard): the game's
/// screens, the pack tool's screen. It is initialised once, before it is first shown.
class Board : public widget::Frame
{
public:
    /// Called once before the board is first shown; OB_OK by default.
    virtual OBResultEnum Init() { return OB_OK; }
};

} // namespace framework
