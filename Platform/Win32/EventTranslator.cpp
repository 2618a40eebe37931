#include "Platform/Win32/EventTranslator.h"

#include "Platform/Win32/KeyMap.h"
#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Utf8.h"
#include "Platform/Win32/Window.h"
#include "Platform/Win32/WindowSystem.h"

namespace win32::detail
{

namespace
{

constexpr BYTE kVkXButton1 = 0x05;
constexpr BYTE kVkXButton2 = 0x06;

/// The messages and keyboard-state entry of one mouse button.
struct ButtonMessages
{
    Uint8 button;
    UINT down;
    UINT up;
    UINT doubleClick;
    BYTE vk;
    WORD xButton;
};

constexpr ButtonMessages kButtons[] = {
    {SDL_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, VK_LBUTTON, 0},
    {SDL_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, VK_MBUTTON, 0},
    {SDL_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, VK_RBUTTON, 0},
    {SDL_BUTTON_X1, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, kVkXButton1, XBUTTON1},
    {SDL_BUTTON_X2, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, kVkXButton2, XBUTTON2},
};

const ButtonMessages* MessagesOfButton(Uint8 button)
{
    for (const ButtonMessages& messages : kButtons)
    {
        if (messages.button == button)
            return &messages;
    }
    return nullptr;
}

bool IsDown(const KeyStates& states, BYTE vk)
{
    return (states[vk] & 0x80) != 0;
}

bool Inside(const RECT& client, const POINT& point)
{
    return point.x >= client.left && point.y >= client.top && point.x < client.right && point.y < client.bottom;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void EventTranslator::Translate(const SDL_Event& event)
{
    // Every event kind below carries its window id at the same place.
    WindowRecord* window = nullptr;
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        window = mSystem.FindBySdlId(event.window.windowID);
        break;
    default:
        return;
    }
    if (window == nullptr)
    {
        // A key let go where the program has no window (its window is gone) is up all the same.
        if (event.type == SDL_KEYUP)
            mSystem.ReleaseKey(MapKey(event.key.keysym).stateKey);
        return;
    }
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(*window, event.window);
        break;
    case SDL_MOUSEMOTION:
        TranslateMotion(*window, event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(*window, event.button);
        break;
    case SDL_MOUSEWHEEL:
        TranslateWheel(*window, event.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(*window, event.key);
        break;
    case SDL_TEXTINPUT:
        TranslateText(*window, event.text);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void EventTranslator::TranslateWindowEvent(WindowRecord& window, const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SHOWN:
        window.visible = true;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        window.visible = false;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        window.needsPaint = true;
        break;
    case SDL_WINDOWEVENT_MOVED:
    {
        if (event.data1 == window.client.left && event.data2 == window.client.top)
            break;
        const LONG width = Width(window.client);
        const LONG height = Height(window.client);
        window.client = RECT{event.data1, event.data2, event.data1 + width, event.data2 + height};
        if (!window.minimised && !window.maximised)
            window.normal = OuterFromClient(window.style, window.client);
        Post(window, WM_MOVE, 0, MAKELPARAM(event.data1, event.data2), event.timestamp);
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (event.data1 == Width(window.client) && event.data2 == Height(window.client))
            break;
        window.client.right = window.client.left + event.data1;
        window.client.bottom = window.client.top + event.data2;
        if (!window.minimised && !window.maximised)
            window.normal = OuterFromClient(window.style, window.client);
        PostSizeState(window, event.timestamp);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (window.minimised)
            break;
        window.minimised = true;
        PostSizeState(window, event.timestamp);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (window.maximised && !window.minimised)
            break;
        window.minimised = false;
        window.maximised = true;
        PostSizeState(window, event.timestamp);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (!window.minimised && !window.maximised)
            break;
        window.minimised = false;
        window.maximised = false;
        PostSizeState(window, event.timestamp);
        break;
    case SDL_WINDOWEVENT_ENTER:
        window.pointerInside = true;
        Post(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window.handle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE),
             event.timestamp);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        window.pointerInside = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Post(window, WM_ACTIVATEAPP, TRUE, 0, event.timestamp);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Post(window, WM_ACTIVATEAPP, FALSE, 0, event.timestamp);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Post(window, WM_SYSCOMMAND, SC_CLOSE, 0, event.timestamp);
        break;
    default:
        break;
    }
}

void EventTranslator::TranslateMotion(WindowRecord& window, const SDL_MouseMotionEvent& event)
{
    MovePointer(window, event.x, event.y);
    Post(window, WM_MOUSEMOVE, 0, MAKELPARAM(event.x, event.y), event.timestamp);
}

void EventTranslator::TranslateButton(WindowRecord& window, const SDL_MouseButtonEvent& event)
{
    const ButtonMessages* messages = MessagesOfButton(event.button);
    if (messages == nullptr)
        return;
    MovePointer(window, event.x, event.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // SDL counts the clicks of a series; as on Windows every second one is a double click.
    const bool doubleClick =
        down && (window.classStyle & CS_DBLCLKS) != 0 && event.clicks >= 2 && event.clicks % 2 == 0;
    const UINT message = !down ? messages->up : doubleClick ? messages->doubleClick : messages->down;
    WindowSystem::SetKey(mSystem.EventKeys(), messages->vk, down);

    QueuedMessage queued;
    queued.msg = MSG{window.handle, message, MAKEWPARAM(0, messages->xButton), MAKELPARAM(event.x, event.y), 0, {}};
    queued.stateKey = messages->vk;
    PostQueued(std::move(queued), event.timestamp);
}

void EventTranslator::TranslateWheel(WindowRecord& window, const SDL_MouseWheelEvent& event)
{
    if (event.y == 0)
        return;
    MovePointer(window, event.mouseX, event.mouseY);
    const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    // As on Windows, the wheel's position is in screen coordinates.
    const POINT& screen = mSystem.Cursor();
    Post(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(screen.x, screen.y), event.timestamp);
}

void EventTranslator::TranslateKey(WindowRecord& window, const SDL_KeyboardEvent& event)
{
    const VirtualKey key = MapKey(event.keysym);
    if (key.vk == 0)
        return;
    KeyStates& keys = mSystem.EventKeys();
    const bool down = event.type == SDL_KEYDOWN;
    const bool wasDown = IsDown(keys, key.stateKey);
    WindowSystem::SetKey(keys, key.stateKey, down);
    const bool alt = IsDown(keys, VK_MENU);
    const bool system = key.vk == VK_MENU || key.vk == VK_F10 || (alt && !IsDown(keys, VK_CONTROL));

    std::uint32_t keyData = 1u | (static_cast<std::uint32_t>(event.keysym.scancode & 0xFF) << 16);
    keyData |= key.extended ? 1u << 24 : 0u;
    keyData |= alt ? 1u << 29 : 0u;
    keyData |= (wasDown || !down) ? 1u << 30 : 0u;
    keyData |= down ? 0u : 1u << 31;

    QueuedMessage queued;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    queued.msg = MSG{window.handle, message, key.vk, static_cast<LPARAM>(keyData), 0, {}};
    queued.stateKey = key.stateKey;
    SDL_Event next;
    if (down && SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT && next.text.windowID == event.windowID)
    {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        queued.text = DecodeUtf8(next.text.text);
    }
    PostQueued(std::move(queued), event.timestamp);
}

void EventTranslator::TranslateText(WindowRecord& window, const SDL_TextInputEvent& event)
{
    // Text without a key-down of its own (an input method's): characters only.
    for (const wchar_t character : DecodeUtf8(event.text))
        Post(window, WM_CHAR, static_cast<WPARAM>(character), 1, event.timestamp);
}

void EventTranslator::PostSizeState(WindowRecord& window, std::uint32_t time)
{
    if (window.minimised)
    {
        Post(window, WM_SIZE, SIZE_MINIMIZED, 0, time);
        return;
    }
    const WPARAM state = window.maximised ? SIZE_MAXIMIZED : SIZE_RESTORED;
    Post(window, WM_SIZE, state, MAKELPARAM(Width(window.client), Height(window.client)), time);
}

void EventTranslator::MovePointer(WindowRecord& window, int x, int y)
{
    POINT& cursor = mSystem.Cursor();
    cursor = POINT{window.client.left + x, window.client.top + y};
    window.pointerInside = Inside(window.client, cursor);
}

void EventTranslator::Post(WindowRecord& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::uint32_t time)
{
    QueuedMessage queued;
    queued.msg = MSG{window.handle, message, wParam, lParam, 0, {}};
    PostQueued(std::move(queued), time);
}

void EventTranslator::PostQueued(QueuedMessage queued, std::uint32_t time)
{
    queued.msg.time = time;
    queued.msg.pt = mSystem.Cursor();
    mSystem.Queue().Post(std::move(queued));
}

} // namespace win32::detail
