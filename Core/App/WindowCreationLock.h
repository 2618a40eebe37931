#pragma once

#include "Core/Base/CriticalSection.h"

namespace app
{

/// The lock that guards the window under creation until the window knows its own object.
/// Constructed before the program entry and destroyed after every singleton.
extern base::CriticalSection gWindowCreationLock;

} // namespace app
