#pragma once

#include <memory>

namespace win32
{
struct CRITICAL_SECTION;
}

namespace base
{

/// The platform's lock: a Win32 critical section, which the owning thread may enter again.
class CriticalSectionWin32
{
public:
    /// Initialises the critical section.
    CriticalSectionWin32();

    /// Releases the critical section; it must not be held.
    ~CriticalSectionWin32();

    CriticalSectionWin32(const CriticalSectionWin32&) = delete;
    CriticalSectionWin32& operator=(const CriticalSectionWin32&) = delete;

    /// Waits for and takes the lock.
    void Enter();

    /// Releases the lock once.
    void Leave();

private:
    std::unique_ptr<win32::CRITICAL_SECTION> mSection;
};

} // namespace base
