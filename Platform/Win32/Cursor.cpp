#include "Platform/Win32/Cursor.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Video.h"
#include "Platform/Win32/WindowSystem.h"

#include <SDL.h>

namespace win32
{

/// A cursor shape: SDL's system cursor, made on first use (null where the driver has none).
struct CursorToken
{
    SDL_SystemCursor shape;
    SDL_Cursor* sdl = nullptr;
    bool made = false;
};

namespace
{

CursorToken gArrow{SDL_SYSTEM_CURSOR_ARROW};

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL GetCursorPos(POINT* point)
{
    if (point == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *point = detail::WindowSystem::Instance().Cursor();
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR& current = detail::WindowSystem::Instance().CurrentCursor();
    const HCURSOR previous = current;
    current = cursor;
    if (!detail::VideoStarted())
        return previous;
    if (cursor == nullptr)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return previous;
    }
    if (!cursor->made)
    {
        cursor->made = true;
        cursor->sdl = SDL_CreateSystemCursor(cursor->shape);
    }
    if (cursor->sdl != nullptr)
        SDL_SetCursor(cursor->sdl);
    SDL_ShowCursor(SDL_ENABLE);
    return previous;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    if (instance != nullptr || name != IDC_ARROW)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return &gArrow;
}

BOOL ReleaseCapture()
{
    if (detail::VideoStarted())
        SDL_CaptureMouse(SDL_FALSE);
    return TRUE;
}

} // namespace win32
