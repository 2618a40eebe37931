#pragma once

#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Window.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test
{

/// One call of a window procedure.
struct Received
{
    win32::HWND window;
    win32::UINT message;
    win32::WPARAM wParam;
    win32::LPARAM lParam;
};

/// A stand-in window whose procedure records every call and passes it on to DefWindowProcW
/// (unless an answer is set). Its title is unique to the process and the instance.
class RecordingWindow
{
public:
    /// A window of the class "RecordingWindow" (double clicks on) with the style and outer
    /// rectangle, not shown. The default is a captioned window whose client area is 400 x 300
    /// at (103, 76).
    explicit RecordingWindow(win32::DWORD style = kCaptionStyle, win32::RECT outer = {100, 50, 506, 379});

    /// Destroys the window when it still exists.
    ~RecordingWindow();

    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    /// A captioned style.
    static constexpr win32::DWORD kCaptionStyle = win32::WS_POPUP | win32::WS_CAPTION | win32::WS_SYSMENU;

    /// The window (null when creation failed).
    win32::HWND Handle() const { return mHandle; }

    /// The window's title.
    const std::wstring& Title() const { return mTitle; }

    /// Every call received since the last Clear.
    const std::vector<Received>& Calls() const { return mCalls; }

    /// The messages of the calls since the last Clear, in order.
    std::vector<win32::UINT> Messages() const;

    /// The calls with one message since the last Clear.
    std::vector<Received> CallsOf(win32::UINT message) const;

    /// Forgets the calls.
    void Clear() { mCalls.clear(); }

    /// Answers a message with a value instead of passing it on (nothing: pass it on again).
    void Answer(win32::UINT message, std::optional<win32::LRESULT> result);

    /// Takes, translates and dispatches every pending message of any window; returns how many.
    static int PumpAll();

    /// Takes, translates and dispatches at most one message of the window; false when none.
    bool PumpOne();

    /// True once the window received WM_DESTROY.
    bool IsDestroyed() const { return mDestroyed; }

private:
    static win32::LRESULT Procedure(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                                    win32::LPARAM lParam);

    win32::HWND mHandle = nullptr;
    std::wstring mTitle;
    std::vector<Received> mCalls;
    std::map<win32::UINT, win32::LRESULT> mAnswers;
    bool mDestroyed = false;
};

} // namespace test
