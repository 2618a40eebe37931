#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

/// COM has nothing to do on this platform: always S_OK.
HRESULT CoInitialize(LPVOID reserved);

/// COM has nothing to do on this platform.
void CoUninitialize();

} // namespace win32
