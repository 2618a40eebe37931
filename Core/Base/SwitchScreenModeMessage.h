#pragma once

/// Sent through base::MessageDispatcher when the game has switched between full screen and a
/// window.
struct SwitchScreenModeMessage
{
    bool windowed = false; ///< true: the game now runs in a window
};
