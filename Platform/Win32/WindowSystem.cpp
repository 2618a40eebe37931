#include "Platform/Win32/WindowSystem.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/EventTranslator.h"
#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Video.h"
#include "Platform/Win32/Window.h"

#include <SDL.h>

#include <algorithm>

namespace win32::detail
{

namespace
{

/// True for the messages that press a key or a mouse button.
bool IsPress(UINT message)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

/// A message that the system makes up rather than queues.
MSG MadeMessage(HWND window, UINT message, WPARAM wParam, POINT cursor)
{
    return MSG{window, message, wParam, 0, SDL_GetTicks(), cursor};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

WindowSystem& WindowSystem::Instance()
{
    // Never destroyed: windows may still be closed by objects that die at process exit.
    static WindowSystem* system = new WindowSystem();
    return *system;
}

HWND WindowSystem::NewHandle()
{
    return reinterpret_cast<HWND>(++mLastHandle);
}

WindowRecord& WindowSystem::Add(std::unique_ptr<WindowRecord> record)
{
    WindowRecord& added = *record;
    mWindows[record->handle] = std::move(record);
    return added;
}

void WindowSystem::Remove(HWND window)
{
    const auto found = mWindows.find(window);
    if (found == mWindows.end())
        return;
    const std::unique_ptr<WindowRecord> record = std::move(found->second);
    mWindows.erase(found);
    mQueue.RemoveWindow(window);
    if (mLastKey.window == window)
        mLastKey = LastKeyDown{};
    if (record->sdl != nullptr)
        SDL_DestroyWindow(record->sdl);
}

WindowRecord* WindowSystem::Find(HWND window)
{
    const auto found = mWindows.find(window);
    return found == mWindows.end() ? nullptr : found->second.get();
}

WindowRecord* WindowSystem::FindBySdlId(std::uint32_t id)
{
    for (auto& [handle, record] : mWindows)
    {
        if (record->sdlId == id)
            return record.get();
    }
    return nullptr;
}

WindowRecord* WindowSystem::FindByName(LPCWSTR className, LPCWSTR title)
{
    for (auto& [handle, record] : mWindows)
    {
        if ((className == nullptr || record->className == className) && (title == nullptr || record->title == title))
            return record.get();
    }
    return nullptr;
}

std::vector<HWND> WindowSystem::Handles() const
{
    std::vector<HWND> handles;
    for (const auto& [handle, record] : mWindows)
        handles.push_back(handle);
    return handles;
}

HWND WindowSystem::RemoteHandle(const std::string& lockName)
{
    for (const auto& [handle, name] : mRemoteWindows)
    {
        if (name == lockName)
            return handle;
    }
    const HWND handle = NewHandle();
    mRemoteWindows[handle] = lockName;
    return handle;
}

const std::string* WindowSystem::FindRemote(HWND window) const
{
    const auto found = mRemoteWindows.find(window);
    return found == mRemoteWindows.end() ? nullptr : &found->second;
}

LRESULT WindowSystem::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowRecord* record = Find(window);
    if (record == nullptr || record->proc == nullptr)
        return 0;
    return record->proc(window, message, wParam, lParam);
}

void WindowSystem::Pump()
{
    if (!VideoStarted())
        return;
    SDL_PumpEvents();
    EventTranslator translator(*this);
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        translator.Translate(event);
    // An end asked of the process (a terminal's Ctrl+C, a session that ends): every window is
    // asked to close, so the program ends as when its window is closed, saving what it saves.
    if (TakeEndRequest())
    {
        for (HWND window : Handles())
            PostCloseRequest(window);
    }
    ServeLockRequests();
}

void WindowSystem::PostCloseRequest(HWND window)
{
    QueuedMessage queued;
    queued.msg = MSG{window, WM_SYSCOMMAND, SC_CLOSE, 0, 0, mCursor};
    mQueue.Post(std::move(queued));
}

std::optional<MSG> WindowSystem::Next(HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    if (std::optional<QueuedMessage> queued = mQueue.Take(window, filterMin, filterMax, remove))
    {
        if (remove)
            Take(*queued);
        return queued->msg;
    }
    if (std::optional<MSG> paint = NextPaint(window, filterMin, filterMax))
        return paint;
    return NextTimer(window, filterMin, filterMax, remove);
}

void WindowSystem::ReleaseKey(BYTE vk)
{
    if (vk == 0)
        return;
    SetKey(mEventKeys, vk, false);
    SetKey(mTakenKeys, vk, false);
}

void WindowSystem::SetKey(KeyStates& states, BYTE vk, bool down)
{
    states[vk] = down ? 0x80 : 0;
    const auto unite = [&states](BYTE either, BYTE left, BYTE right)
    { states[either] = static_cast<BYTE>((states[left] | states[right]) & 0x80); };
    unite(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    unite(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    unite(VK_MENU, VK_LMENU, VK_RMENU);
}

WindowRecord* FindWindowRecord(HWND window)
{
    WindowRecord* record = WindowSystem::Instance().Find(window);
    if (record == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return record;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void WindowSystem::Take(const QueuedMessage& queued)
{
    const MSG& msg = queued.msg;
    if (queued.stateKey != 0)
        SetKey(mTakenKeys, queued.stateKey, IsPress(msg.message));
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        mLastKey = LastKeyDown{msg.hwnd, msg.message, msg.wParam, msg.lParam, queued.text, false};
}

std::optional<MSG> WindowSystem::NextPaint(HWND window, UINT filterMin, UINT filterMax)
{
    for (const auto& [handle, record] : mWindows)
    {
        if (record->visible && record->needsPaint && MessageMatches(handle, WM_PAINT, window, filterMin, filterMax))
            return MadeMessage(handle, WM_PAINT, 0, mCursor);
    }
    return std::nullopt;
}

std::optional<MSG> WindowSystem::NextTimer(HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    const auto now = std::chrono::steady_clock::now();
    WindowTimer* earliest = nullptr;
    HWND owner = nullptr;
    for (const auto& [handle, record] : mWindows)
    {
        if (!MessageMatches(handle, WM_TIMER, window, filterMin, filterMax))
            continue;
        for (WindowTimer& timer : record->timers)
        {
            if (timer.due <= now && (earliest == nullptr || timer.due < earliest->due))
            {
                earliest = &timer;
                owner = handle;
            }
        }
    }
    if (earliest == nullptr)
        return std::nullopt;
    const MSG message = MadeMessage(owner, WM_TIMER, earliest->id, mCursor);
    if (remove)
        earliest->due = now + earliest->interval;
    return message;
}

void WindowSystem::ServeLockRequests()
{
    for (const HWND handle : Handles())
    {
        const WindowRecord* record = Find(handle);
        if (record == nullptr || record->lock == nullptr)
            continue;
        for (const int command : record->lock->TakeRequests())
        {
            if (command == InstanceLock::kCloseRequest)
                PostCloseRequest(handle);
            else
                ShowWindow(handle, command);
        }
    }
}

} // namespace win32::detail
