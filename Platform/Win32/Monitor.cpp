#include "Platform/Win32/Monitor.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Video.h"
#include "Platform/Win32/WindowSystem.h"

#include <SDL.h>

namespace win32
{

namespace
{

static_assert(sizeof(MONITORINFO) == 40, "MONITORINFO has the size callers pass in cbSize");

RECT ToRect(const SDL_Rect& rect)
{
    return RECT{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

/// Monitor handles are display indexes plus one.
HMONITOR MonitorOfDisplay(int index)
{
    return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(index) + 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL EnumDisplayMonitors(HDC /*context*/, const RECT* /*clip*/, MONITORENUMPROC callback, LPARAM data)
{
    if (!detail::StartVideo())
    {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return FALSE;
    }
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0)
            continue;
        RECT rect = ToRect(bounds);
        if (callback != nullptr && !callback(MonitorOfDisplay(i), nullptr, &rect, data))
            break;
    }
    return TRUE;
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info)
{
    if (info == nullptr || info->cbSize != sizeof(MONITORINFO))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto index = static_cast<int>(reinterpret_cast<std::uintptr_t>(monitor) - 1);
    SDL_Rect bounds;
    SDL_Rect usable;
    if (monitor == nullptr || !detail::VideoStarted() || SDL_GetDisplayBounds(index, &bounds) != 0 ||
        SDL_GetDisplayUsableBounds(index, &usable) != 0)
    {
        SetLastError(ERROR_INVALID_MONITOR_HANDLE);
        return FALSE;
    }
    info->rcMonitor = ToRect(bounds);
    info->rcWork = ToRect(usable);
    if (const POINT work = detail::WindowSystem::Instance().WorkArea(); work.x > 0 && work.y > 0)
        info->rcWork = RECT{bounds.x, bounds.y, bounds.x + work.x, bounds.y + work.y};
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

} // namespace win32
