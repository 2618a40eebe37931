#include "Platform/Win32/Com.h"

namespace win32
{

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT CoInitialize(LPVOID /*reserved*/)
{
    return S_OK;
}

void CoUninitialize()
{
}

} // namespace win32
