#include "Core/Base/Win32/CriticalSectionWin32.h"

#include "Platform/Win32/Sync.h"

namespace base
{

CriticalSectionWin32::CriticalSectionWin32() : mSection(std::make_unique<win32::CRITICAL_SECTION>())
{
    win32::InitializeCriticalSection(mSection.get());
}

CriticalSectionWin32::~CriticalSectionWin32()
{
    win32::DeleteCriticalSection(mSection.get());
}

void CriticalSectionWin32::Enter()
{
    win32::EnterCriticalSection(mSection.get());
}

void CriticalSectionWin32::Leave()
{
    win32::LeaveCriticalSection(mSection.get());
}

} // namespace base
