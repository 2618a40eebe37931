#include "Core/App/Win32/WindowWin32.h"

#include "Core/App/WindowCreationLock.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/ScopedLock.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Platform/Win32/Cursor.h"
#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Module.h"
#include "Platform/Win32/Window.h"

#include <cassert>

namespace app
{

namespace
{

constexpr wchar_t kClassName[] = L"ApplicationWindow";
constexpr win32::UINT kClassStyle =
    win32::CS_VREDRAW | win32::CS_HREDRAW | win32::CS_DBLCLKS | win32::CS_BYTEALIGNCLIENT | win32::CS_BYTEALIGNWINDOW;
constexpr win32::DWORD kWindowedStyle =
    win32::WS_POPUP | win32::WS_CLIPCHILDREN | win32::WS_CAPTION | win32::WS_SYSMENU | win32::WS_MINIMIZEBOX;
constexpr win32::DWORD kFullScreenStyle = win32::WS_POPUP;
constexpr win32::WORD kIconResource = 109;
constexpr win32::WORD kSmallIconResource = 108;
constexpr win32::UINT_PTR kMouseLeaveTimer = 100;
constexpr win32::UINT kMouseLeaveInterval = 10;
constexpr win32::WORD kDestroyCommand = 105;

/// The window being created; the window procedure reads it until the window knows its object.
WindowWin32* gWindowUnderCreation = nullptr;

/// The point of a mouse message: two signed 16-bit coordinates.
math::Vector2 PointOf(win32::LPARAM lParam)
{
    const auto bits = static_cast<std::uintptr_t>(lParam);
    return math::Vector2(static_cast<float>(static_cast<std::int16_t>(win32::LOWORD(bits))),
                         static_cast<float>(static_cast<std::int16_t>(win32::HIWORD(bits))));
}

/// The screen position of a client point of the window.
win32::POINT ClientToScreenPoint(win32::HWND window, win32::LONG x, win32::LONG y)
{
    win32::POINT point{x, y};
    win32::ClientToScreen(window, &point);
    return point;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

WindowWin32::WindowWin32(input::InputWin32* input, bool deleteWhenDone, bool autoFinish, bool keepParentAlive)
    : base::Task(deleteWhenDone, autoFinish, keepParentAlive, true), mInput(input)
{
    assert(input != nullptr);
}

WindowWin32::~WindowWin32()
{
    if (mHandle == nullptr || mNativeDestroyed)
        return;
    // The native window must not reach this half-destroyed object any more.
    win32::SetWindowLongPtrW(mHandle, win32::GWLP_USERDATA, 0);
    win32::DestroyWindow(mHandle);
}

// ---------------------------------------------------------------------------------------------
// Public operations

int WindowWin32::Create(WindowPoint position, WindowSize windowSize, WindowSize clientSize, bool windowed,
                        const std::wstring& title)
{
    mTitle = title;
    // One instance only: a second start brings the first one's window back and ends.
    mFoundRunning = false;
    if (const win32::HWND running = win32::FindWindowW(kClassName, mTitle.c_str()))
    {
        mFoundRunning = true;
        win32::ShowWindow(running, win32::SW_RESTORE);
        return 1;
    }
    mWindowedPosition = position;
    mWindowSize = windowSize;
    mClientSize = clientSize;
    mWindowed = windowed;
    mInstance = win32::GetModuleHandleW(nullptr);
    RegisterWindowClass();
    if (!CreateNativeWindow(win32::SW_SHOW))
        return 1;
    mCreated = true;
    OnCreate();
    return 0;
}

int WindowWin32::Update(float /*dt*/)
{
    if (!mCreated || (IsDone() && HasNoChildren()))
        return 0;
    if (mDestroyRequested && !mDestroyIssued)
    {
        mDestroyIssued = true;
        win32::DestroyWindow(mHandle);
    }
    win32::MSG message;
    if (win32::PeekMessageW(&message, mHandle, 0, 0, win32::PM_REMOVE))
    {
        win32::TranslateMessage(&message);
        win32::DispatchMessageW(&message);
    }
    return 0;
}

void WindowWin32::OnFinish()
{
    mDestroyRequested = true;
}

bool WindowWin32::CanClose()
{
    return true;
}

void WindowWin32::OnActivate()
{
}

void WindowWin32::OnDeactivate()
{
}

void WindowWin32::OnCreate()
{
}

int WindowWin32::SwitchScreenMode(WindowSize size, bool windowed)
{
    if (windowed == mWindowed && size.width == mWindowSize.width && size.height == mWindowSize.height)
        return 0;
    const bool wasWindowed = mWindowed;
    const WindowSize previous = mWindowSize;
    win32::ShowWindow(mHandle, win32::SW_HIDE);
    const bool placed = PlaceWindow(size, windowed);
    if (!placed)
    {
        OB_LOG(L"The system refuses %s of %d x %d: the window stays as it was\n",
               windowed ? L"a window" : L"the full screen", size.width, size.height);
        PlaceWindow(previous, wasWindowed);
    }
    win32::ShowWindow(mHandle, win32::SW_SHOW);
    win32::SetForegroundWindow(mHandle);
    return placed ? 0 : 1;
}

int WindowWin32::SetWindowedSize(WindowSize size)
{
    mWindowSize = size;
    win32::SetWindowPos(mHandle, nullptr, mWindowedPosition.x, mWindowedPosition.y, size.width, size.height,
                        win32::SWP_FRAMECHANGED | win32::SWP_NOZORDER);
    return 0;
}

WindowSize WindowWin32::GetWindowSizeForClient(WindowSize clientSize)
{
    win32::RECT rect{0, 0, clientSize.width, clientSize.height};
    win32::AdjustWindowRect(&rect, kWindowedStyle, win32::FALSE);
    return WindowSize{rect.right - rect.left, rect.bottom - rect.top};
}

const math::Vector2& WindowWin32::GetCursorPosition()
{
    win32::POINT cursor{};
    win32::GetCursorPos(&cursor);
    const win32::POINT origin = ClientToScreenPoint(mHandle, 0, 0);
    mCursorPosition = math::Vector2(static_cast<float>(cursor.x - origin.x), static_cast<float>(cursor.y - origin.y));
    return mCursorPosition;
}

void WindowWin32::ShowSystemCursor(bool show)
{
    if (show == mSystemCursorRequested)
        return;
    mSystemCursorRequested = show;
    UpdateCursor();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool WindowWin32::PlaceWindow(WindowSize size, bool windowed)
{
    mWindowed = windowed;
    mWindowSize = size;
    win32::SetWindowLongW(mHandle, win32::GWL_STYLE, static_cast<win32::LONG>(StyleFor(windowed)));
    if (windowed)
        return win32::SetWindowPos(mHandle, win32::HWND_NOTOPMOST, mWindowedPosition.x, mWindowedPosition.y, size.width,
                                   size.height, win32::SWP_FRAMECHANGED | win32::SWP_SHOWWINDOW) != win32::FALSE;
    return win32::SetWindowPos(mHandle, win32::HWND_TOP, 0, 0, size.width, size.height,
                               win32::SWP_FRAMECHANGED | win32::SWP_SHOWWINDOW | win32::SWP_NOZORDER) != win32::FALSE;
}

std::intptr_t WindowWin32::WindowProc(win32::WindowToken* window, unsigned message, std::uintptr_t wParam,
                                      std::intptr_t lParam)
{
    auto* object = reinterpret_cast<WindowWin32*>(win32::GetWindowLongPtrW(window, win32::GWLP_USERDATA));
    if (object == nullptr)
        object = gWindowUnderCreation;
    if (object == nullptr)
        return win32::DefWindowProcW(window, message, wParam, lParam);
    return object->HandleMessage(window, message, wParam, lParam);
}

std::intptr_t WindowWin32::HandleMessage(win32::WindowToken* window, unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam)
{
    const math::Vector2 point = PointOf(lParam);
    switch (message)
    {
    case win32::WM_CREATE:
    case win32::WM_SYSCOLORCHANGE:
    case win32::WM_ENDSESSION:
    case win32::WM_DISPLAYCHANGE:
    case win32::WM_CHAR:
    case win32::WM_SYSCHAR:
        // Characters come from the input's own translation of key-downs.
        return 0;
    case win32::WM_DESTROY:
        mNativeDestroyed = true;
        SetDone(true);
        return 0;
    case win32::WM_MOVE:
        if (window == mHandle && mWindowed)
        {
            win32::WINDOWPLACEMENT placement{};
            placement.length = sizeof(placement);
            // Only the normal placement is the windowed position, not a minimised or maximised one.
            if (win32::GetWindowPlacement(window, &placement) &&
                (placement.showCmd == win32::SW_SHOW || placement.showCmd == win32::SW_SHOWNORMAL))
                mWindowedPosition = WindowPoint{placement.rcNormalPosition.left, placement.rcNormalPosition.top};
        }
        return 0;
    case win32::WM_SIZE:
        if (window == mHandle)
        {
            mMinimised = wParam == win32::SIZE_MINIMIZED ? 1 : 0;
            // The client area as it is now, so that the mouse-leave test uses the real one.
            if (mMinimised == 0)
                mClientSize = WindowSize{win32::LOWORD(static_cast<std::uintptr_t>(lParam)),
                                         win32::HIWORD(static_cast<std::uintptr_t>(lParam))};
        }
        UpdateFocus();
        return 0;
    case win32::WM_ACTIVATEAPP:
        mApplicationActive = wParam != 0 ? 1 : 0;
        if (window == mHandle)
            UpdateFocus();
        return 0;
    case win32::WM_ENABLE:
        mDisabled = wParam == 0 ? 1 : 0;
        return 0;
    case win32::WM_PAINT:
    {
        // The renderer draws every frame; painting only validates the window.
        win32::PAINTSTRUCT paint;
        win32::BeginPaint(window, &paint);
        win32::EndPaint(window, &paint);
        return 0;
    }
    case win32::WM_CLOSE:
        if (CanClose())
            Finish();
        return 0;
    case win32::WM_QUERYOPEN:
        if (mDisabled != 0)
            return 0;
        break;
    case win32::WM_KEYDOWN:
    case win32::WM_SYSKEYDOWN:
        if (HandleKeyDown(wParam, lParam))
            return 0;
        break;
    case win32::WM_KEYUP:
    case win32::WM_SYSKEYUP:
        if (wParam == win32::VK_MENU)
            mAltHeld = false;
        mInput->OnKeyUp(wParam, lParam);
        break;
    case win32::WM_COMMAND:
        if (win32::LOWORD(wParam) == kDestroyCommand)
        {
            win32::DestroyWindow(window);
            return 0;
        }
        break;
    case win32::WM_TIMER:
        TestMouseLeave();
        return 0;
    case win32::WM_SETCURSOR:
        UpdateCursor();
        return 0;
    case win32::WM_MOUSEMOVE:
        mInput->OnMouseMove(point);
        return 0;
    case win32::WM_MOUSEWHEEL:
    {
        // The wheel's position comes in screen coordinates; the input takes client ones.
        const win32::POINT origin = ClientToScreenPoint(window, 0, 0);
        const math::Vector2 client(point.x - static_cast<float>(origin.x), point.y - static_cast<float>(origin.y));
        mInput->OnMouseWheel(client, static_cast<std::int16_t>(win32::HIWORD(wParam)));
        return 0;
    }
    default:
        if (HandleMouseButton(message, point))
            return 0;
        break;
    }
    return win32::DefWindowProcW(window, message, wParam, lParam);
}

bool WindowWin32::HandleKeyDown(std::uintptr_t virtualKey, std::intptr_t keyData)
{
    if (virtualKey == win32::VK_MENU)
        mAltHeld = true;
    if (mAltHeld && virtualKey == win32::VK_RETURN)
    {
        mSwitchRequested = true;
        mAltHeld = false;
        return true;
    }
    mInput->OnKeyDown(virtualKey, keyData);
    return false;
}

bool WindowWin32::HandleMouseButton(unsigned message, const math::Vector2& point)
{
    using ButtonCall = int (input::InputWin32::*)(const math::Vector2&, int);
    struct ButtonMessage
    {
        unsigned message;
        int button;
        ButtonCall call;
    };
    // The middle and extra buttons are not used.
    static constexpr ButtonMessage kButtonMessages[] = {
        {win32::WM_LBUTTONDOWN, 1, &input::InputWin32::OnMouseDown},
        {win32::WM_RBUTTONDOWN, 3, &input::InputWin32::OnMouseDown},
        {win32::WM_LBUTTONUP, 1, &input::InputWin32::OnMouseUp},
        {win32::WM_RBUTTONUP, 3, &input::InputWin32::OnMouseUp},
        {win32::WM_LBUTTONDBLCLK, 1, &input::InputWin32::OnMouseDoubleClick},
        {win32::WM_RBUTTONDBLCLK, 3, &input::InputWin32::OnMouseDoubleClick},
    };
    for (const ButtonMessage& entry : kButtonMessages)
    {
        if (entry.message == message)
        {
            (mInput->*entry.call)(point, entry.button);
            return true;
        }
    }
    return false;
}

void WindowWin32::RegisterWindowClass()
{
    const win32::HINSTANCE instance = mInstance;
    win32::WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = kClassStyle;
    windowClass.lpfnWndProc = &WindowWin32::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = win32::LoadIconA(instance, win32::MAKEINTRESOURCEA(kIconResource));
    windowClass.hCursor = win32::LoadCursorA(nullptr, win32::IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<win32::HBRUSH>(static_cast<std::uintptr_t>(win32::COLOR_WINDOW + 1));
    windowClass.lpszClassName = kClassName;
    windowClass.hIconSm = win32::LoadIconA(instance, win32::MAKEINTRESOURCEA(kSmallIconResource));
    // Registered once per process; a second registration fails harmlessly.
    win32::RegisterClassExW(&windowClass);
}

bool WindowWin32::CreateNativeWindow(int showCommand)
{
    {
        base::ScopedLock lock(&gWindowCreationLock);
        gWindowUnderCreation = this;
        const win32::HWND window = win32::CreateWindowExW(0, kClassName, mTitle.c_str(), StyleFor(mWindowed),
                                                          mWindowedPosition.x, mWindowedPosition.y, mWindowSize.width,
                                                          mWindowSize.height, nullptr, nullptr, mInstance, nullptr);
        if (window == nullptr)
        {
            gWindowUnderCreation = nullptr;
            return false;
        }
        mHandle = window;
        // The whole pointer: it does not fit in 32 bits.
        win32::SetWindowLongPtrW(window, win32::GWLP_USERDATA, reinterpret_cast<win32::LONG_PTR>(this));
        gWindowUnderCreation = nullptr;
        win32::SetTimer(window, kMouseLeaveTimer, kMouseLeaveInterval, nullptr);
    }
    win32::ShowWindow(mHandle, showCommand);
    win32::UpdateWindow(mHandle);
    return true;
}

void WindowWin32::TestMouseLeave()
{
    const win32::POINT origin = ClientToScreenPoint(mHandle, 0, 0);
    const win32::POINT corner = ClientToScreenPoint(mHandle, mClientSize.width, mClientSize.height);
    win32::POINT cursor{};
    win32::GetCursorPos(&cursor);
    const bool inside = win32::WindowFromPoint(cursor) == mHandle && cursor.x >= origin.x && cursor.y >= origin.y &&
                        cursor.x < corner.x && cursor.y < corner.y;
    if (inside == mMouseInside)
        return;
    if (!inside)
    {
        const math::Vector2 point(static_cast<float>(cursor.x - origin.x), static_cast<float>(cursor.y - origin.y));
        mInput->OnMouseMove(point);
        mInput->OnMouseLeave(point);
    }
    mMouseInside = inside;
    UpdateCursor();
}

void WindowWin32::UpdateCursor()
{
    if (mSystemCursorRequested || (mWindowed && !mMouseInside))
        win32::SetCursor(win32::LoadCursorA(nullptr, win32::IDC_ARROW));
    else
        win32::SetCursor(nullptr);
}

void WindowWin32::UpdateFocus()
{
    const bool focused = mApplicationActive != 0 && mMinimised == 0;
    if (focused == mFocused)
        return;
    mFocused = focused;
    if (focused)
    {
        OnActivate();
        return;
    }
    OnDeactivate();
    win32::ReleaseCapture();
}

std::uint32_t WindowWin32::StyleFor(bool windowed)
{
    return windowed ? kWindowedStyle : kFullScreenStyle;
}

} // namespace app
