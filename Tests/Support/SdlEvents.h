#pragma once

#include "Platform/Win32/WindowTypes.h"

#include <SDL.h>

namespace test
{

/// Puts SDL events of a stand-in window into SDL's queue, as the system would: the stand-in
/// translates them at the next PeekMessageW.
class SdlEvents
{
public:
    /// Events of the window's SDL window.
    explicit SdlEvents(win32::HWND window);

    /// Events of no window (as when the window they were for has gone).
    SdlEvents() = default;

    /// The pointer moved to a client position.
    void Motion(int x, int y);

    /// A mouse button (SDL_BUTTON_*) went down or up at a client position; clicks counts the
    /// clicks of a series (2 for the second click of a double click).
    void Button(Uint8 button, bool down, int x, int y, Uint8 clicks = 1);

    /// The wheel turned by notches with the pointer at a client position.
    void Wheel(int notches, int x, int y);

    /// A key went down or up; mod carries lock states (KMOD_NUM); repeat marks auto-repeat.
    void Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down, bool repeat = false, Uint16 mod = 0);

    /// Text typed with the key-down just before it (UTF-8).
    void Text(const char* text);

    /// A window event (SDL_WINDOWEVENT_*) with its data.
    void Window(Uint8 event, int data1 = 0, int data2 = 0);

    /// The SDL window id of the window.
    Uint32 GetWindowId() const { return mWindowId; }

private:
    void Push(SDL_Event& event);

    Uint32 mWindowId = 0;
};

} // namespace test
