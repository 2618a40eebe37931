#pragma once

#include "Core/App/Win32/MonitorListWin32.h"

namespace app
{

/// The monitors of the system, in enumeration order (app::MonitorListWin32 reads them).
class MonitorList : public MonitorListWin32
{
};

} // namespace app
