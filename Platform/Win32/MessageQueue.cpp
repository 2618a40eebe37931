#include "Platform/Win32/MessageQueue.h"

#include <algorithm>

namespace win32::detail
{

// ---------------------------------------------------------------------------------------------
// Public operations

void MessageQueue::Post(QueuedMessage message)
{
    if (message.msg.message == WM_MOUSEMOVE && !mMessages.empty())
    {
        MSG& last = mMessages.back().msg;
        if (last.message == WM_MOUSEMOVE && last.hwnd == message.msg.hwnd)
        {
            last = message.msg;
            return;
        }
    }
    mMessages.push_back(std::move(message));
}

void MessageQueue::PostFront(QueuedMessage message)
{
    mMessages.push_front(std::move(message));
}

std::optional<QueuedMessage> MessageQueue::Take(HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    const auto found =
        std::find_if(mMessages.begin(), mMessages.end(),
                     [&](const QueuedMessage& queued)
                     { return MessageMatches(queued.msg.hwnd, queued.msg.message, window, filterMin, filterMax); });
    if (found == mMessages.end())
        return std::nullopt;
    QueuedMessage message = *found;
    if (remove)
        mMessages.erase(found);
    return message;
}

void MessageQueue::RemoveWindow(HWND window)
{
    std::erase_if(mMessages, [window](const QueuedMessage& queued) { return queued.msg.hwnd == window; });
}

// ---------------------------------------------------------------------------------------------
// Free functions

bool MessageMatches(HWND messageWindow, UINT message, HWND window, UINT filterMin, UINT filterMax)
{
    if (window != nullptr && messageWindow != window)
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message >= filterMin && message <= filterMax;
}

} // namespace win32::detail
