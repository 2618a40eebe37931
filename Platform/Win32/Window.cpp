#include "Platform/Win32/Window.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Utf8.h"
#include "Platform/Win32/Video.h"
#include "Platform/Win32/WindowSystem.h"

#include <SDL.h>

#include <cstdio>

namespace win32
{

namespace
{

using detail::FindWindowRecord;
using detail::WindowRecord;
using detail::WindowSystem;

char gDeviceContextToken; // its address is the device context BeginPaint hands out

/// The window of this process for a call that takes only the index expected; else null with
/// the error.
WindowRecord* FindForIndex(HWND window, int index, int expected)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || index == expected)
        return record;
    SetLastError(ERROR_INVALID_INDEX);
    return nullptr;
}

/// True when the rectangle is exactly the bounds of a display.
bool CoversDisplay(const RECT& rect)
{
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && bounds.x == rect.left && bounds.y == rect.top &&
            bounds.w == detail::Width(rect) && bounds.h == detail::Height(rect))
            return true;
    }
    return false;
}

/// True when the window is shown as the borderless desktop full screen.
bool IsFullScreen(const WindowRecord& record)
{
    return !detail::HasCaption(record.style) && CoversDisplay(record.client);
}

/// Gives the SDL window the record's placement and style; false, with nothing changed, when
/// the full screen it asks for is refused.
bool ApplyPlacement(const WindowRecord& record)
{
    SDL_Window* sdl = record.sdl;
    const RECT& client = record.client;
    if (IsFullScreen(record))
    {
        if (WindowSystem::Instance().FullScreenRefused())
            return false;
        // On the display it covers.
        SDL_SetWindowBordered(sdl, SDL_FALSE);
        SDL_SetWindowPosition(sdl, client.left, client.top);
        return SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    // Leaving the full screen first, so that the size set below is the one that stays.
    SDL_SetWindowFullscreen(sdl, 0);
    SDL_SetWindowBordered(sdl, detail::HasCaption(record.style) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowPosition(sdl, client.left, client.top);
    SDL_SetWindowSize(sdl, detail::Width(client), detail::Height(client));
    return true;
}

/// Shows a hidden window; it needs painting then.
void Show(WindowRecord& record)
{
    if (record.visible)
        return;
    SDL_ShowWindow(record.sdl);
    record.visible = true;
    record.needsPaint = true;
}

/// Restores a minimised or maximised window, unless the window refuses (WM_QUERYOPEN).
void Restore(HWND window)
{
    WindowSystem& system = WindowSystem::Instance();
    WindowRecord* record = system.Find(window);
    if (record->minimised && system.Send(window, WM_QUERYOPEN, 0, 0) == 0)
        return;
    record = system.Find(window);
    if (record == nullptr || (!record->minimised && !record->maximised))
        return;
    SDL_RestoreWindow(record->sdl);
    record->minimised = false;
    record->maximised = false;
    system.Send(window, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(detail::Width(record->client), detail::Height(record->client)));
}

/// A new window record for a class, title, style and outer rectangle; null when SDL cannot
/// make the window.
std::unique_ptr<WindowRecord> MakeRecord(const detail::WindowClass& windowClass, LPCWSTR className, LPCWSTR title,
                                         DWORD style, RECT outer)
{
    auto record = std::make_unique<WindowRecord>();
    record->className = className;
    record->title = title != nullptr ? title : L"";
    record->proc = windowClass.proc;
    record->classStyle = windowClass.style;
    record->classCursor = windowClass.cursor;
    record->style = style;
    record->client = detail::ClientFromOuter(style, outer);
    record->normal = outer;

    // Every window can carry the Direct3D stand-in's OpenGL context where the driver has GL,
    // with a framebuffer like the device's back buffer (8 bits a channel, alpha included) and
    // its D24S8 depth-stencil buffer, so that the device can draw straight into the window; a
    // display without such a framebuffer gets the plain one (the device then draws elsewhere
    // and copies at present).
    Uint32 flags = SDL_WINDOW_HIDDEN;
    const bool openGl = detail::OpenGlAvailable();
    if (openGl)
        flags |= SDL_WINDOW_OPENGL;
    if (!detail::HasCaption(style))
        flags |= SDL_WINDOW_BORDERLESS;
    if (IsFullScreen(*record))
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const RECT& client = record->client;
    const auto create = [&](int alpha, int depth, int stencil)
    {
        if (openGl)
        {
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
        }
        return SDL_CreateWindow(detail::EncodeUtf8(record->title).c_str(), client.left, client.top,
                                detail::Width(client), detail::Height(client), flags);
    };
    record->sdl = create(8, 24, 8);
    if (record->sdl == nullptr && openGl)
        record->sdl = create(0, 16, 0); // SDL's own defaults
    if (record->sdl == nullptr)
    {
        std::fprintf(stderr, "The window cannot be created: %s\n", SDL_GetError());
        std::fflush(stderr);
        return nullptr;
    }
    record->sdlId = SDL_GetWindowID(record->sdl);
    return record;
}

/// Takes the single-instance lock of the window's class and title.
void HoldLock(WindowRecord& record)
{
    record.lock = std::make_unique<detail::InstanceLock>();
    if (record.lock->Hold(detail::InstanceLock::NameFor(record.className, record.title)))
        return;
    record.lock.reset();
    std::fprintf(stderr, "Another process holds the window \"%s\"; this one does not stop a second instance.\n",
                 detail::EncodeUtf8(record.title).c_str());
    std::fflush(stderr);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXW) || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& classes = WindowSystem::Instance().Classes();
    if (classes.contains(windowClass->lpszClassName))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Atoms of registered classes start at 0xC000, as the system's do.
    const auto atom = static_cast<ATOM>(0xC000 + classes.size());
    classes[windowClass->lpszClassName] =
        detail::WindowClass{atom, windowClass->style, windowClass->lpfnWndProc, windowClass->hCursor};
    return atom;
}

HWND CreateWindowExW(DWORD /*exStyle*/, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND /*parent*/, HMENU /*menu*/, HINSTANCE /*instance*/, LPVOID /*parameter*/)
{
    WindowSystem& system = WindowSystem::Instance();
    const auto found = className != nullptr ? system.Classes().find(className) : system.Classes().end();
    if (found == system.Classes().end())
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    std::unique_ptr<WindowRecord> made;
    const bool firstWindow = !detail::VideoStarted();
    if (detail::StartVideo())
        made = MakeRecord(found->second, className, title, style, RECT{x, y, x + width, y + height});
    if (made != nullptr && firstWindow)
    {
        // Until the first pointer event, the pointer is where the system says it is.
        int pointerX = 0;
        int pointerY = 0;
        SDL_GetGlobalMouseState(&pointerX, &pointerY);
        system.Cursor() = POINT{pointerX, pointerY};
    }
    if (made == nullptr)
    {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return nullptr;
    }
    const HWND window = system.NewHandle();
    made->handle = window;
    WindowRecord& record = system.Add(std::move(made));
    HoldLock(record);
    const RECT client = record.client;

    if (system.Send(window, WM_CREATE, 0, 0) == -1)
    {
        DestroyWindow(window);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    system.Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(detail::Width(client), detail::Height(client)));
    system.Send(window, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    return window;
}

BOOL DestroyWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return FALSE;
    if (record->destroying)
        return TRUE;
    record->destroying = true;
    WindowSystem& system = WindowSystem::Instance();
    system.Send(window, WM_DESTROY, 0, 0);
    system.Remove(window);
    return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title)
{
    WindowSystem& system = WindowSystem::Instance();
    if (const WindowRecord* record = system.FindByName(className, title))
        return record->handle;
    if (className == nullptr || title == nullptr)
        return nullptr;
    const std::string lockName = detail::InstanceLock::NameFor(className, title);
    if (!detail::InstanceLock::IsHeld(lockName))
        return nullptr;
    return system.RemoteHandle(lockName);
}

BOOL ShowWindow(HWND window, int command)
{
    WindowSystem& system = WindowSystem::Instance();
    if (const std::string* lockName = system.FindRemote(window))
        return detail::InstanceLock::Send(*lockName, command) ? TRUE : FALSE;
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return FALSE;
    const BOOL wasVisible = record->visible ? TRUE : FALSE;
    switch (command)
    {
    case SW_HIDE:
        SDL_HideWindow(record->sdl);
        record->visible = false;
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        Restore(window);
        record = system.Find(window);
        if (record == nullptr || record->minimised)
            break;
        Show(*record);
        if (command == SW_RESTORE)
            SDL_RaiseWindow(record->sdl);
        break;
    default:
        Show(*record);
        break;
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return FALSE;
    if (record->visible && record->needsPaint)
        WindowSystem::Instance().Send(window, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return nullptr;
    record->needsPaint = false;
    const HDC context = reinterpret_cast<HDC>(&gDeviceContextToken);
    if (paint != nullptr)
        *paint = PAINTSTRUCT{context, FALSE, RECT{0, 0, detail::Width(record->client), detail::Height(record->client)}};
    return context;
}

BOOL EndPaint(HWND /*window*/, const PAINTSTRUCT* /*paint*/)
{
    return TRUE;
}

LONG SetWindowLongW(HWND window, int index, LONG value)
{
    WindowRecord* record = FindForIndex(window, index, GWL_STYLE);
    if (record == nullptr)
        return 0;
    const auto previous = static_cast<LONG>(record->style);
    record->style = static_cast<DWORD>(value);
    return previous;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value)
{
    WindowRecord* record = FindForIndex(window, index, GWLP_USERDATA);
    if (record == nullptr)
        return 0;
    const LONG_PTR previous = record->userData;
    record->userData = value;
    return previous;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index)
{
    const WindowRecord* record = FindForIndex(window, index, GWLP_USERDATA);
    return record == nullptr ? 0 : record->userData;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return FALSE;
    const RECT before = record->client;
    const RECT normalBefore = record->normal;
    record->client = detail::ClientFromOuter(record->style, RECT{x, y, x + width, y + height});
    if (!record->minimised && !record->maximised)
        record->normal = RECT{x, y, x + width, y + height};
    if (!ApplyPlacement(*record))
    {
        record->client = before;
        record->normal = normalBefore;
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const RECT client = record->client;
    if ((flags & SWP_SHOWWINDOW) != 0)
        Show(*record);
    if (insertAfter == HWND_TOP && (flags & SWP_NOZORDER) == 0)
        SDL_RaiseWindow(record->sdl);

    WindowSystem& system = WindowSystem::Instance();
    if (client.left != before.left || client.top != before.top)
        system.Send(window, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    if (detail::Width(client) != detail::Width(before) || detail::Height(client) != detail::Height(before))
        system.Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(detail::Width(client), detail::Height(client)));
    return TRUE;
}

BOOL SetForegroundWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr)
        return FALSE;
    SDL_RaiseWindow(record->sdl);
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || placement == nullptr)
        return FALSE;
    placement->flags = 0;
    placement->showCmd = record->minimised ? SW_SHOWMINIMIZED : record->maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = record->normal;
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL /*menu*/)
{
    if (rect == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = detail::OuterFromClient(style, *rect);
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || point == nullptr)
        return FALSE;
    point->x += record->client.left;
    point->y += record->client.top;
    return TRUE;
}

HWND WindowFromPoint(POINT point)
{
    WindowSystem& system = WindowSystem::Instance();
    for (const HWND handle : system.Handles())
    {
        const WindowRecord* record = system.Find(handle);
        const RECT outer = detail::OuterFromClient(record->style, record->client);
        if (record->visible && record->pointerInside && point.x >= outer.left && point.y >= outer.top &&
            point.x < outer.right && point.y < outer.bottom)
            return handle;
    }
    return nullptr;
}

HICON LoadIconA(HINSTANCE /*instance*/, LPCSTR /*name*/)
{
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

SDL_Window* detail::GetSdlWindow(HWND window)
{
    const WindowRecord* record = WindowSystem::Instance().Find(window);
    return record == nullptr ? nullptr : record->sdl;
}

} // namespace win32
