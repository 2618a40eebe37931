#pragma once

#include "Core/Base/Result.h"

#include <string>

namespace widget
{
class FrameManager;
}

namespace test
{

/// Sends one mouse event, written "move x y", "drag x y", "down x y" or "up x y" (button 1),
/// to manager's mouse entry points; its result, or OB_FAIL (with a test failure) for a line it
/// cannot read.
OBResultEnum SendMouse(widget::FrameManager& manager, const std::string& line);

} // namespace test
