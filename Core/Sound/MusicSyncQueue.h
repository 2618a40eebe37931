#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

/// The syncs that the audio library reports for the music on its own thread, kept for the main
/// thread: the library's thread only posts here, and the sound system takes the events once a
/// frame and does their work itself. Thread-safe.
class MusicSyncQueue
{
public:
    /// One sync that fired: the music stream and the sync.
    struct Event
    {
        std::uint32_t stream = 0;
        std::uint32_t sync = 0;
    };

    /// Keeps the event of sync on stream (any thread).
    void Post(std::uint32_t stream, std::uint32_t sync);

    /// The events posted since the last call, oldest first; the queue is empty afterwards.
    std::vector<Event> Take();

private:
    std::mutex mMutex;
    std::vector<Event> mEvents;
};
