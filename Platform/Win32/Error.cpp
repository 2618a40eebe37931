#include "Platform/Win32/Error.h"

namespace win32
{

namespace
{

thread_local DWORD gLastError = ERROR_SUCCESS;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

DWORD GetLastError()
{
    return gLastError;
}

void SetLastError(DWORD error)
{
    gLastError = error;
}

} // namespace win32
