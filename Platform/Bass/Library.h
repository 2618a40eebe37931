#pragma once

// The state of the audio library behind the BASS_* calls. Not part of the library's surface:
// Bass.cpp checks the arguments and forwards here; TestHooks.cpp reaches the test operations.

#include "Platform/Bass/Bass.h"
#include "Platform/Bass/Mixer.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace bass::detail
{

/// The one library object: samples, channels, streams and syncs by handle, the mixer under
/// them and the update thread that steps slides, notices ends and calls sync procedures.
/// Handles of every kind come from one counter and are never reused. Every operation locks
/// the library; sync procedures and the mixer's work on the caller's file run without the lock.
class Library
{
public:
    /// The library; never destroyed (an exit hook closes the output).
    static Library& Instance();

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// Opens the output at frequency and starts the update thread; TRUE at once when open.
    BOOL Init(DWORD frequency);
    /// Stops the update thread, frees every sample and stream (calling their close procedures)
    /// and closes the output, as at process exit.
    void ShutDown();
    /// Holds (true) or resumes (false) all output and the clock.
    BOOL Hold(bool held);

    /// A sample decoded from length bytes at data, with at most max channels; 0 on failure.
    HSAMPLE LoadSample(const void* data, DWORD length, DWORD max);
    /// Frees a sample and its channels.
    BOOL FreeSample(HSAMPLE handle);
    /// A new channel of a sample; 0 when it has its maximum.
    HCHANNEL GetSampleChannel(HSAMPLE handle);
    /// A stream reading its file through procs; 0 on failure.
    HSTREAM CreateStream(const BASS_FILEPROCS& procs, void* user);
    /// Stops and frees a stream; its close procedure is called on this thread.
    BOOL FreeStream(HSTREAM handle);

    /// Plays a channel from its start (restart, or when it does not play).
    BOOL Play(DWORD handle, bool restart);
    /// Stops a channel; a sample's channel is freed.
    BOOL Stop(DWORD handle);
    /// Whether a channel plays (BASS_ACTIVE_PLAYING or BASS_ACTIVE_STOPPED).
    DWORD IsActive(DWORD handle);
    /// Sets a channel's volume (0 to 1), ending its slide.
    BOOL SetVolume(DWORD handle, float volume);
    /// Slides a channel's volume to volume over milliseconds.
    BOOL SlideVolume(DWORD handle, float volume, DWORD milliseconds);
    /// A sync of type (BASS_SYNC_END or BASS_SYNC_SLIDE) on a channel; 0 on failure.
    HSYNC SetSync(DWORD handle, DWORD type, SYNCPROC* proc, void* user);
    /// Removes a sync of a channel, once its procedure has returned if it runs.
    BOOL RemoveSync(DWORD handle, HSYNC sync);

    /// Test hook: the clock that slides follow becomes one that AdvanceClock moves (true), or
    /// the mixer's again (false).
    void UseManualClock(bool manual);
    /// Test hook: moves the manual clock by milliseconds, then returns once the update thread
    /// has stepped and called every sync that was due.
    void AdvanceClock(DWORD milliseconds);
    /// Test hook: the decoded frames of a sample (interleaved 16-bit) and the output's
    /// frequency and channel count; false for an unknown sample.
    bool ReadSampleData(HSAMPLE handle, std::vector<std::int16_t>& samples, int& frequency, int& channels);
    /// Test hook: the volume the mixer has for a channel (the stored one for a stream that is not
    /// in the mixer); -1 for an unknown handle.
    float GetMixerVolume(DWORD handle);
    /// Test hook: how many times a stream has been started since the output opened.
    DWORD GetStreamStartCount();

private:
    /// A volume slide in progress.
    struct Slide
    {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        double elapsed = 0.0;  ///< milliseconds
        double duration = 0.0; ///< milliseconds
    };

    /// A sample's channel or a stream.
    struct Channel
    {
        bool isStream = false;
        HSAMPLE sample = 0;          ///< a sample's channel: its sample
        int mixerChannel = -1;       ///< a sample's channel: the mixer channel it owns
        _Mix_Music* music = nullptr; ///< a stream: its music
        float volume = 1.0f;
        Slide slide;
        bool playing = false;
    };

    /// A decoded sample and its channels.
    struct Sample
    {
        Mix_Chunk* chunk = nullptr;
        DWORD max = 0;
        std::vector<HCHANNEL> channels;
    };

    /// A sync on a channel.
    struct Sync
    {
        DWORD channel = 0;
        DWORD type = 0;
        SYNCPROC* proc = nullptr;
        void* user = nullptr;
    };

    /// A sync that is due, with its data.
    struct DueSync
    {
        HSYNC sync = 0;
        DWORD data = 0;
    };

    using Lock = std::unique_lock<std::mutex>;

    Library() = default;

    /// Whether the output is open (locks).
    bool IsOpen();
    /// The update thread's loop.
    void Run();
    /// The clock's milliseconds since the last step.
    double TakeClockTime();
    /// Advances slides by milliseconds and notices channels that played to their end.
    void Step(double milliseconds);
    /// Marks the channels that the mixer finished as stopped and makes their end syncs due.
    void ReapEnded();
    /// Calls the due syncs one by one, without the lock.
    void CallDueSyncs(Lock& lock);
    /// Makes the syncs of type on channel due with data.
    void MakeDue(DWORD channel, DWORD type, DWORD data);
    /// Waits (unless on the update thread) while a procedure of channel's syncs, or of sync,
    /// runs.
    void WaitForProcedure(Lock& lock, DWORD channel, HSYNC sync);
    /// Frees a channel and its syncs; a stream's music is handed back for the caller to free
    /// without the lock. The channel may be gone after the wait.
    _Mix_Music* RemoveChannel(Lock& lock, DWORD handle);
    /// Applies a channel's volume to the mixer.
    void ApplyVolume(DWORD handle, const Channel& channel);
    /// Starts a channel in the mixer.
    BOOL StartChannel(DWORD handle, Channel& channel);
    /// True while the mixer plays the channel.
    bool MixerPlays(DWORD handle, const Channel& channel) const;
    /// The channel of handle, or null (reported under call's name).
    Channel* FindChannel(DWORD handle, const char* call);
    /// A fresh handle.
    DWORD NextHandle() { return ++mLastHandle; }

    std::mutex mMutex;
    std::condition_variable mWake; // the update thread waits on it
    std::condition_variable mIdle; // callers wait on it for the update thread
    Mixer mMixer;
    bool mOpen = false;
    bool mStopping = false;
    std::thread mWorker;
    std::thread::id mWorkerId;

    DWORD mLastHandle = 0;
    std::map<HSAMPLE, Sample> mSamples;
    std::map<DWORD, Channel> mChannels;
    std::map<HSYNC, Sync> mSyncs;
    std::deque<DueSync> mDue;
    HSYNC mRunningSync = 0;    // the sync whose procedure runs now
    DWORD mRunningChannel = 0; // its channel
    HSTREAM mMixerMusic = 0;   // the stream in the mixer's music channel
    DWORD mStreamStarts = 0;

    bool mManualClock = false;
    double mManualTime = 0.0; // milliseconds the manual clock has moved since the last step
    std::uint64_t mClockFrames = 0;
    std::uint64_t mAdvanceRequested = 0;
    std::uint64_t mAdvanceDone = 0;
};

} // namespace bass::detail
