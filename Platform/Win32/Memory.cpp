#include "Platform/Win32/Memory.h"

#include <cstdlib>

namespace win32
{

// ---------------------------------------------------------------------------------------------
// Public operations

HLOCAL LocalFree(HLOCAL memory)
{
    // Every block handed out by the stand-in comes from std::malloc.
    std::free(memory);
    return nullptr;
}

} // namespace win32
