#pragma once

// SDL's events as Win32 messages. Not part of the Win32 surface.

#include "Platform/Win32/MessageQueue.h"

#include <SDL_events.h>

namespace win32::detail
{

class WindowSystem;
struct WindowRecord;

/// Turns SDL events into queued messages of the window they belong to, and keeps the
/// pointer, the event-time keyboard state and the windows' state up to date.
class EventTranslator
{
public:
    /// A translator feeding the system's queue.
    explicit EventTranslator(WindowSystem& system) : mSystem(system) {}

    /// Translates one event; events of no window of the process are dropped, except that a key
    /// let go is up in the keyboard state. A key-down takes the text input event that follows
    /// it in SDL's queue as the characters it typed.
    void Translate(const SDL_Event& event);

private:
    void TranslateWindowEvent(WindowRecord& window, const SDL_WindowEvent& event);
    void TranslateMotion(WindowRecord& window, const SDL_MouseMotionEvent& event);
    void TranslateButton(WindowRecord& window, const SDL_MouseButtonEvent& event);
    void TranslateWheel(WindowRecord& window, const SDL_MouseWheelEvent& event);
    void TranslateKey(WindowRecord& window, const SDL_KeyboardEvent& event);
    void TranslateText(WindowRecord& window, const SDL_TextInputEvent& event);

    /// The window's minimised or maximised state changed: WM_SIZE.
    void PostSizeState(WindowRecord& window, std::uint32_t time);

    /// Moves the pointer to a client position of the window.
    void MovePointer(WindowRecord& window, int x, int y);

    /// Posts a message of the window, stamped with the event's time and the pointer.
    void Post(WindowRecord& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::uint32_t time);

    /// Posts a message that may press or release a keyboard-state entry and carry text.
    void PostQueued(QueuedMessage queued, std::uint32_t time);

    WindowSystem& mSystem;
};

} // namespace win32::detail
