#pragma once

#include "Core/App/Win32/TimerLocalWin32.h"

namespace app
{

/// The frame timer of the main loop: Start once, then Tick every frame and read GetFrameTime.
class TimerLocal : public TimerLocalWin32
{
};

} // namespace app
