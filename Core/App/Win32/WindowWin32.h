#pragma once

#include "Core/App/WindowPoint.h"
#include "Core/App/WindowSize.h"
#include "Core/Base/Task.h"
#include "Core/Math/Vector2.h"

#include <cstdint>
#include <string>

namespace win32
{
struct WindowToken;
struct ModuleToken;
} // namespace win32

namespace input
{
class InputWin32;
}

namespace app
{

/// The program's one top-level window, and a task that the application ticks every frame.
/// It refuses to start a second instance, pumps the messages addressed to it, turns mouse and
/// keyboard messages into calls on the input, detects the mouse leaving the client area with a
/// 10 ms timer, tracks focus and minimised state, records Alt+Enter as a screen-mode switch
/// request, switches between windowed and full-screen placement, and destroys itself in two
/// steps: finishing asks for destruction, the next update destroys the native window, whose
/// destruction marks the task done.
class WindowWin32 : public base::Task
{
public:
    /// A window whose input messages go to input (not owned, required); the task options as
    /// given, with a lock.
    WindowWin32(input::InputWin32* input, bool deleteWhenDone, bool autoFinish, bool keepParentAlive);

    /// Destroys the native window when it still exists.
    ~WindowWin32() override;

    /// Registers the window class "ApplicationWindow" and creates and shows the window with
    /// its outer position and size, its client size and mode. When a window of the same class
    /// and title already runs (in this or another process) that one is restored and raised
    /// instead, and 1 is returned; 1 also when the native window cannot be created. 0 on success.
    int Create(WindowPoint position, WindowSize windowSize, WindowSize clientSize, bool windowed,
               const std::wstring& title);

    /// Destroys the native window once destruction was asked for, then handles at most one
    /// message of this window. Nothing before Create or once done without children. Returns 0.
    int Update(float dt) override;

    /// Asks for destruction at the next update; done follows when the native window is gone.
    void OnFinish() override;

    /// Whether a close request (close button, Alt+F4) may finish the window; true by default.
    virtual bool CanClose();

    /// The window gained the focus (the application is active and the window not minimised).
    virtual void OnActivate();

    /// The window lost the focus.
    virtual void OnDeactivate();

    /// The native window has been created.
    virtual void OnCreate();

    /// Switches between windowed and full-screen placement with the outer size; nothing when
    /// both are unchanged. Returns 0; 1 (logged) when the system refuses the new placement: the
    /// window is then put back in the mode and size it had.
    int SwitchScreenMode(WindowSize size, bool windowed);

    /// Resizes the window at its windowed position. Returns 0.
    int SetWindowedSize(WindowSize size);

    /// The outer size of a windowed window with the client size.
    static WindowSize GetWindowSizeForClient(WindowSize clientSize);

    /// The cursor's position in client coordinates, kept in the window.
    const math::Vector2& GetCursorPosition();

    /// Shows the system cursor, or the game's own over the client area.
    void ShowSystemCursor(bool show);

    /// The native window handle (null before Create).
    win32::WindowToken* GetHandle() const { return mHandle; }

    /// True in windowed mode, false in full screen.
    bool IsWindowed() const { return mWindowed; }

    /// True while the application is active and the window is not minimised.
    bool IsFocused() const { return mFocused; }

    /// True while the window is minimised.
    bool IsMinimised() const { return mMinimised != 0; }

    /// True when the last Create found the window running already (and brought it back)
    /// instead of creating one.
    bool FoundRunningInstance() const { return mFoundRunning; }

    /// True once Alt+Enter asked for a screen-mode switch that has not been taken yet.
    bool IsScreenModeSwitchRequested() const { return mSwitchRequested; }

    /// Forgets the screen-mode switch request.
    void ClearScreenModeSwitchRequest() { mSwitchRequested = false; }

    /// True while the cursor is over the client area, as the last timer saw it.
    bool IsMouseInside() const { return mMouseInside; }

    /// The top-left corner used in windowed mode.
    WindowPoint GetWindowedPosition() const { return mWindowedPosition; }

    /// The window's outer size, given at creation or by the last switch.
    WindowSize GetWindowSize() const { return mWindowSize; }

    /// The client area's size.
    WindowSize GetClientSize() const { return mClientSize; }

private:
    /// Gives the native window the style and placement of the mode and outer size; false when
    /// the system refuses the placement.
    bool PlaceWindow(WindowSize size, bool windowed);

    /// The window procedure of the class: the window object is the one stored with the native
    /// window, or the one under creation until that is stored.
    static std::intptr_t WindowProc(win32::WindowToken* window, unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam);

    /// Handles one message of the window.
    std::intptr_t HandleMessage(win32::WindowToken* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

    /// Handles a key-down message; true when it is Alt+Enter, which goes no further.
    bool HandleKeyDown(std::uintptr_t virtualKey, std::intptr_t keyData);

    /// Handles the mouse-button messages; false for any other message.
    bool HandleMouseButton(unsigned message, const math::Vector2& point);

    /// Registers the window class.
    void RegisterWindowClass();

    /// Creates the native window, stores this object with it, starts the timer and shows it.
    bool CreateNativeWindow(int showCommand);

    /// Reports the mouse leaving the client area (a move and a leave at its last position).
    void TestMouseLeave();

    /// The cursor rule: the system cursor when asked for, or in windowed mode outside the
    /// client area; otherwise none, so the game draws its own.
    void UpdateCursor();

    /// Calls OnActivate or OnDeactivate (and releases the capture) when the focus changed.
    void UpdateFocus();

    /// The windowed or the full-screen style.
    static std::uint32_t StyleFor(bool windowed);

    win32::WindowToken* mHandle = nullptr;
    std::wstring mTitle;
    win32::ModuleToken* mInstance = nullptr;
    bool mCreated = false;
    bool mFoundRunning = false;
    bool mNativeDestroyed = false;
    int mApplicationActive = 1;
    bool mAltHeld = false;
    int mMinimised = 0;
    int mDisabled = 0;
    bool mFocused = true;
    bool mWindowed = true;
    WindowPoint mWindowedPosition;
    WindowSize mWindowSize{800, 600};
    WindowSize mClientSize{800, 600};
    bool mDestroyRequested = false;
    bool mDestroyIssued = false;
    bool mSwitchRequested = false;
    bool mSystemCursorRequested = true;
    bool mMouseInside = false;
    math::Vector2 mCursorPosition;
    input::InputWin32* mInput;
};

} // namespace app
