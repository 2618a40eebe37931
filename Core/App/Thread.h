#pragma once

#include "Core/App/Win32/ThreadWin32.h"

namespace app
{

/// A task with a loop of its own, on the main thread (the application) or on a thread
/// started with Start.
class Thread : public ThreadWin32
{
public:
    using ThreadWin32::ThreadWin32;
};

} // namespace app
