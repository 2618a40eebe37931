#pragma once

#include "Core/App/Win32/CriticalSectionWin32.h"

namespace app
{

/// A lock that the owning thread may enter again. Pair every Enter with a Leave, best
/// through app::ScopedLock.
class CriticalSection : public CriticalSectionWin32
{
};

/// The lock that guards the window under creation until the window knows its own object.
/// Constructed before the program entry and destroyed after every singleton.
extern CriticalSection gWindowCreationLock;

} // namespace app
