#pragma once

// The state behind the windowing calls: classes, windows, the message queue, the keyboard
// state and the pointer. Main thread only. Not part of the Win32 surface.

#include "Platform/Win32/MessageQueue.h"
#include "Platform/Win32/WindowRecord.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace win32::detail
{

/// A registered window class.
struct WindowClass
{
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
};

/// The state of 256 virtual keys: the top bit is set while the key is down.
using KeyStates = std::array<BYTE, 256>;

/// The key-down taken last from the queue, for TranslateMessage and ToUnicode.
struct LastKeyDown
{
    HWND window = nullptr;
    UINT message = 0;
    WPARAM vk = 0;
    LPARAM keyData = 0;
    std::wstring text;
    bool translated = false;
};

/// The process's windowing state.
class WindowSystem
{
public:
    /// The one instance.
    static WindowSystem& Instance();

    /// The registered classes by name.
    std::map<std::wstring, WindowClass>& Classes() { return mClasses; }

    /// A new window handle, never given out before.
    HWND NewHandle();

    /// Adds a window record; its handle is the key.
    WindowRecord& Add(std::unique_ptr<WindowRecord> record);

    /// Forgets a window: its queued messages go, its SDL window is destroyed.
    void Remove(HWND window);

    /// The window of this process with the handle; null when none.
    WindowRecord* Find(HWND window);

    /// The window of this process with the SDL window id; null when none.
    WindowRecord* FindBySdlId(std::uint32_t id);

    /// The first window of this process with the class and title (null: any).
    WindowRecord* FindByName(LPCWSTR className, LPCWSTR title);

    /// Every window of this process, in creation order.
    std::vector<HWND> Handles() const;

    /// A handle that stands for the window of another process holding a lock name.
    HWND RemoteHandle(const std::string& lockName);

    /// The lock name behind a handle from RemoteHandle; null when it is none.
    const std::string* FindRemote(HWND window) const;

    /// Calls the window's procedure (the stand-in's SendMessage); 0 for a window that is gone.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// Queues the close request of a window manager for the window: WM_SYSCOMMAND SC_CLOSE.
    void PostCloseRequest(HWND window);

    /// Translates the pending SDL events into messages and serves the show and close requests
    /// that other processes sent to the windows' locks.
    void Pump();

    /// The next message for PeekMessageW: a queued one, else WM_PAINT, else a due WM_TIMER.
    /// With remove, a queued message leaves the queue and the keyboard state follows it.
    std::optional<MSG> Next(HWND window, UINT filterMin, UINT filterMax, bool remove);

    /// The queue of input and posted messages.
    MessageQueue& Queue() { return mQueue; }

    /// The keyboard state as of the last message taken from the queue.
    const KeyStates& TakenKeys() const { return mTakenKeys; }

    /// The keyboard state as of the last event translated.
    KeyStates& EventKeys() { return mEventKeys; }

    /// The pointer in screen coordinates, as of the last event translated.
    POINT& Cursor() { return mCursor; }

    /// The key-down taken last.
    LastKeyDown& LastKey() { return mLastKey; }

    /// The cursor last set with SetCursor.
    HCURSOR& CurrentCursor() { return mCurrentCursor; }

    /// True while the displays refuse the full screen (RefuseFullScreen, a test hook).
    bool& FullScreenRefused() { return mFullScreenRefused; }

    /// The size of the work area every display reports while both sides are above 0
    /// (UseWorkArea, a test hook); x is the width, y the height.
    POINT& WorkArea() { return mWorkArea; }

    /// Marks a key up in both keyboard states (a key let go outside the program's windows).
    void ReleaseKey(BYTE vk);

    /// Marks a key or button down or up in states, keeping the side-less Shift, Ctrl and Alt
    /// entries the union of their sides.
    static void SetKey(KeyStates& states, BYTE vk, bool down);

private:
    /// Applies a message taken from the queue to the keyboard state and the last key-down.
    void Take(const QueuedMessage& queued);

    /// WM_PAINT for a visible window that needs painting.
    std::optional<MSG> NextPaint(HWND window, UINT filterMin, UINT filterMax);

    /// WM_TIMER for the earliest due timer; with remove the timer starts its next interval.
    std::optional<MSG> NextTimer(HWND window, UINT filterMin, UINT filterMax, bool remove);

    /// Serves the show commands and close requests sent to the windows' locks.
    void ServeLockRequests();

    std::map<std::wstring, WindowClass> mClasses;
    std::map<HWND, std::unique_ptr<WindowRecord>> mWindows;
    std::map<HWND, std::string> mRemoteWindows;
    MessageQueue mQueue;
    KeyStates mTakenKeys{};
    KeyStates mEventKeys{};
    POINT mCursor{};
    LastKeyDown mLastKey;
    HCURSOR mCurrentCursor = nullptr;
    bool mFullScreenRefused = false;
    POINT mWorkArea{};
    std::uintptr_t mLastHandle = 0;
};

/// The window of this process with the handle, or null with ERROR_INVALID_WINDOW_HANDLE.
WindowRecord* FindWindowRecord(HWND window);

} // namespace win32::detail
