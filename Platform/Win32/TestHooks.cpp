#include "Platform/Win32/TestHooks.h"

#include "Platform/Win32/InstanceLock.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/WindowSystem.h"

namespace win32
{

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL RequestClose(LPCWSTR className, LPCWSTR title)
{
    detail::WindowSystem& system = detail::WindowSystem::Instance();
    if (const detail::WindowRecord* window = system.FindByName(className, title))
    {
        system.PostCloseRequest(window->handle);
        return TRUE;
    }
    const std::string lock = detail::InstanceLock::NameFor(className, title);
    return detail::InstanceLock::Send(lock, detail::InstanceLock::kCloseRequest) ? TRUE : FALSE;
}

void RefuseFullScreen(BOOL refuse)
{
    detail::WindowSystem::Instance().FullScreenRefused() = refuse != FALSE;
}

void UseWorkArea(int width, int height)
{
    detail::WindowSystem::Instance().WorkArea() = POINT{width, height};
}

} // namespace win32
