#include "Platform/Win32/Messages.h"

#include "Platform/Win32/Cursor.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Window.h"
#include "Platform/Win32/WindowSystem.h"

#include <algorithm>

namespace win32
{

namespace
{

using detail::WindowSystem;

/// True for the four key messages.
bool IsKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    WindowSystem& system = WindowSystem::Instance();
    if (msg == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (window != nullptr && detail::FindWindowRecord(window) == nullptr)
        return FALSE;
    system.Pump();
    const std::optional<MSG> next = system.Next(window, filterMin, filterMax, (removeMessage & PM_REMOVE) != 0);
    if (!next)
        return FALSE;
    *msg = *next;
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || !IsKeyMessage(msg->message))
        return FALSE;
    WindowSystem& system = WindowSystem::Instance();
    detail::LastKeyDown& key = system.LastKey();
    if (key.translated || key.window != msg->hwnd || key.message != msg->message || key.vk != msg->wParam ||
        key.keyData != msg->lParam)
        return TRUE;
    key.translated = true;
    const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Ahead of everything else, in typing order.
    for (auto character = key.text.rbegin(); character != key.text.rend(); ++character)
    {
        detail::QueuedMessage queued;
        queued.msg = MSG{msg->hwnd, charMessage, static_cast<WPARAM>(*character), msg->lParam, msg->time, msg->pt};
        system.Queue().PostFront(std::move(queued));
    }
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (msg == nullptr)
        return 0;
    return WindowSystem::Instance().Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowSystem& system = WindowSystem::Instance();
    switch (message)
    {
    case WM_SYSKEYDOWN:
        // Alt+F4 asks the window to close, as its system menu would.
        if (wParam == VK_F4 && (static_cast<std::uint32_t>(lParam) & (1u << 29)) != 0)
            system.Send(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            system.Send(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT:
    {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
    {
        // A class without a cursor leaves the cursor to its windows.
        const detail::WindowRecord* record = system.Find(window);
        if (record == nullptr || record->classCursor == nullptr ||
            LOWORD(static_cast<std::uintptr_t>(lParam)) != HTCLIENT)
            return FALSE;
        SetCursor(record->classCursor);
        return TRUE;
    }
    case WM_QUERYOPEN:
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return 0;
    }
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC callback)
{
    if (window == nullptr || id == 0 || callback != nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    detail::WindowRecord* record = detail::FindWindowRecord(window);
    if (record == nullptr)
        return 0;
    const std::chrono::milliseconds period(std::max(interval, USER_TIMER_MINIMUM));
    std::erase_if(record->timers, [id](const detail::WindowTimer& timer) { return timer.id == id; });
    record->timers.push_back(detail::WindowTimer{id, period, std::chrono::steady_clock::now() + period});
    return id;
}

} // namespace win32
