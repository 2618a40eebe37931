#include "Core/App/Win32/TimerLocalWin32.h"

#include "Platform/Win32/Timing.h"

namespace app
{

void TimerLocalWin32::Start()
{
    win32::LARGE_INTEGER value{};
    win32::QueryPerformanceFrequency(&value);
    mFrequency = value.QuadPart > 0 ? value.QuadPart : 1;
    win32::QueryPerformanceCounter(&value);
    mLast = value.QuadPart;
}

void TimerLocalWin32::Tick()
{
    win32::LARGE_INTEGER value{};
    win32::QueryPerformanceCounter(&value);
    mFrameTime = static_cast<float>(static_cast<double>(value.QuadPart - mLast) / static_cast<double>(mFrequency));
    mLast = value.QuadPart;
}

} // namespace app
