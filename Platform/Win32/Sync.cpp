#include "Platform/Win32/Sync.h"

#include <cassert>

namespace win32
{

// ---------------------------------------------------------------------------------------------
// Public operations

void InitializeCriticalSection(CRITICAL_SECTION* /*section*/)
{
    // The mutex is ready once the structure is constructed.
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    assert(section != nullptr);
    section->mutex.lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    assert(section != nullptr);
    section->mutex.unlock();
}

void DeleteCriticalSection(CRITICAL_SECTION* /*section*/)
{
    // The mutex is released with the structure.
}

} // namespace win32
