#pragma once

// The thread's queue of input and posted messages. Not part of the Win32 surface.

#include "Platform/Win32/Messages.h"

#include <deque>
#include <optional>
#include <string>

namespace win32::detail
{

/// One message waiting in the queue, with what the system knows beside it.
struct QueuedMessage
{
    MSG msg{};
    BYTE stateKey = 0; ///< the keyboard-state entry the message presses or releases (0: none)
    std::wstring text; ///< characters typed with a key-down
};

/// Input and posted messages in their order. A mouse move that follows another mouse move of
/// the same window replaces it, so a run of moves waits as one message with the latest position.
class MessageQueue
{
public:
    /// Appends a message (or updates the pending mouse move at the end).
    void Post(QueuedMessage message);

    /// Puts a message ahead of every other.
    void PostFront(QueuedMessage message);

    /// The first message for the window (null: any) within the range (0, 0: all); with remove
    /// it leaves the queue.
    std::optional<QueuedMessage> Take(HWND window, UINT filterMin, UINT filterMax, bool remove);

    /// Drops every message of the window.
    void RemoveWindow(HWND window);

private:
    std::deque<QueuedMessage> mMessages;
};

/// True when the message is for the window (null: any) and within the range (0, 0: all).
bool MessageMatches(HWND messageWindow, UINT message, HWND window, UINT filterMin, UINT filterMax);

} // namespace win32::detail
