#include "Core/Sound/MusicSyncQueue.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Public operations

void MusicSyncQueue::Post(std::uint32_t stream, std::uint32_t sync)
{
    const std::lock_guard<std::mutex> lock(mMutex);
    mEvents.push_back(Event{stream, sync});
}

std::vector<MusicSyncQueue::Event> MusicSyncQueue::Take()
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return std::exchange(mEvents, {});
}
