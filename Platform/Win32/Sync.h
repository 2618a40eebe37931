#pragma once

#include "Platform/Win32/Types.h"

#include <mutex>

namespace win32
{

/// A recursive lock, as a Win32 critical section: the owning thread may enter it again.
struct CRITICAL_SECTION
{
    std::recursive_mutex mutex;
};

/// Prepares a critical section for use.
void InitializeCriticalSection(CRITICAL_SECTION* section);

/// Waits for and takes the critical section; the owning thread may enter again.
void EnterCriticalSection(CRITICAL_SECTION* section);

/// Leaves the critical section once.
void LeaveCriticalSection(CRITICAL_SECTION* section);

/// Releases the critical section's resources; it must not be held.
void DeleteCriticalSection(CRITICAL_SECTION* section);

} // namespace win32
