#include "Tests/Support/RecordingWindow.h"

#include <unistd.h>

#include <algorithm>

namespace test
{

namespace
{

constexpr wchar_t kClassName[] = L"RecordingWindow";

RecordingWindow* gCreating = nullptr;

std::map<win32::HWND, RecordingWindow*>& Windows()
{
    static std::map<win32::HWND, RecordingWindow*> windows;
    return windows;
}

void RegisterClassOnce(win32::WNDPROC procedure)
{
    win32::WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = win32::CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = nullptr;
    windowClass.lpszClassName = kClassName;
    win32::RegisterClassExW(&windowClass);
}

} // namespace

RecordingWindow::RecordingWindow(win32::DWORD style, win32::RECT outer)
{
    static int serial = 0;
    mTitle = L"Recording window " + std::to_wstring(::getpid()) + L"." + std::to_wstring(++serial);
    RegisterClassOnce(&RecordingWindow::Procedure);
    gCreating = this;
    mHandle =
        win32::CreateWindowExW(0, kClassName, mTitle.c_str(), style, outer.left, outer.top, outer.right - outer.left,
                               outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    gCreating = nullptr;
    if (mHandle != nullptr)
        Windows()[mHandle] = this;
}

RecordingWindow::~RecordingWindow()
{
    Windows().erase(mHandle);
    if (mHandle != nullptr && !mDestroyed)
        win32::DestroyWindow(mHandle);
}

std::vector<win32::UINT> RecordingWindow::Messages() const
{
    std::vector<win32::UINT> messages;
    for (const Received& call : mCalls)
        messages.push_back(call.message);
    return messages;
}

std::vector<Received> RecordingWindow::CallsOf(win32::UINT message) const
{
    std::vector<Received> calls;
    std::copy_if(mCalls.begin(), mCalls.end(), std::back_inserter(calls),
                 [message](const Received& call) { return call.message == message; });
    return calls;
}

void RecordingWindow::Answer(win32::UINT message, std::optional<win32::LRESULT> result)
{
    if (result)
        mAnswers[message] = *result;
    else
        mAnswers.erase(message);
}

int RecordingWindow::PumpAll()
{
    int count = 0;
    win32::MSG msg;
    while (count < 1000 && win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_REMOVE))
    {
        win32::TranslateMessage(&msg);
        win32::DispatchMessageW(&msg);
        ++count;
    }
    return count;
}

bool RecordingWindow::PumpOne()
{
    win32::MSG msg;
    if (!win32::PeekMessageW(&msg, mHandle, 0, 0, win32::PM_REMOVE))
        return false;
    win32::TranslateMessage(&msg);
    win32::DispatchMessageW(&msg);
    return true;
}

win32::LRESULT RecordingWindow::Procedure(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                                          win32::LPARAM lParam)
{
    const auto found = Windows().find(window);
    RecordingWindow* self = found != Windows().end() ? found->second : gCreating;
    if (self == nullptr)
        return win32::DefWindowProcW(window, message, wParam, lParam);
    self->mCalls.push_back(Received{window, message, wParam, lParam});
    if (message == win32::WM_DESTROY)
        self->mDestroyed = true;
    if (const auto answer = self->mAnswers.find(message); answer != self->mAnswers.end())
        return answer->second;
    return win32::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace test
