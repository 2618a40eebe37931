#pragma once

namespace base
{

/// While one lives, the log statements of the thread that made it are dropped. For work done
/// ahead on a worker thread whose failures are reported by the thread that later takes the result.
class LogMute
{
public:
    LogMute();
    ~LogMute();
    LogMute(const LogMute&) = delete;
    LogMute& operator=(const LogMute&) = delete;

    /// True when the calling thread has a mute.
    static bool IsMuted();
};

} // namespace base
