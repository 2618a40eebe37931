#pragma once

#include "Core/Base/Win32/CriticalSectionWin32.h"

namespace base
{

/// A lock that the owning thread may enter again. Pair every Enter with a Leave, best
/// through base::ScopedLock.
class CriticalSection : public CriticalSectionWin32
{
};

} // namespace base
