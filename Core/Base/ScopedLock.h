#pragma once

#include "Core/Base/CriticalSection.h"

namespace base
{

/// Holds a lock for the scope's lifetime; a null lock makes it do nothing.
class ScopedLock
{
public:
    /// Enters the lock when there is one.
    explicit ScopedLock(CriticalSection* lock) : mLock(lock)
    {
        if (mLock != nullptr)
            mLock->Enter();
    }

    /// Leaves the lock entered by the constructor.
    ~ScopedLock()
    {
        if (mLock != nullptr)
            mLock->Leave();
    }

    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CriticalSection* mLock;
};

} // namespace base
