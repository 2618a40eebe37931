#pragma once

#include "Core/App/Window.h"
#include "Core/Base/Result.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Tests/Support/RecordingInput.h"

#include <memory>

namespace test
{

/// The engine's window (app::Window) on the Win32 stand-in, for a render to draw in: its input
/// goes to a recording listener through a doubling converter.
class TestWindow
{
public:
    /// No window yet.
    TestWindow() = default;
    /// Destroys the window.
    ~TestWindow() = default;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    /// Creates the window, windowed or full screen, with a client area of width × height at
    /// (100, 50) and a title of its own within the machine, and lets it handle its pending
    /// messages. OB_FAIL when it cannot be created.
    OBResultEnum Create(bool windowed, unsigned width, unsigned height);
    /// Destroys the window, if any (renders drawing in it must be gone).
    void Destroy() { mWindow.reset(); }
    /// The window handles what is pending (at most 100 messages).
    void Pump();

    /// The window; null before Create.
    app::Window* Get() const { return mWindow.get(); }
    /// The window's members.
    app::Window* operator->() const { return mWindow.get(); }

private:
    RecordingListener mListener;
    DoublingConverter mConverter;
    input::InputWin32 mInput{&mListener, &mConverter};
    std::unique_ptr<app::Window> mWindow;
};

} // namespace test
