#pragma once

// The output device under the library: SDL2_mixer's mixer, its channel pool and its clock. Not
// part of the audio library's surface. Callers serialise every call except MixedFrames.

#include <atomic>
#include <cstdint>
#include <vector>

namespace bass::detail
{

/// The SDL2_mixer output: opened and closed as a whole, with a pool of mixer channels that each
/// sample channel takes one of, and a count of the frames mixed while output was not held.
class Mixer
{
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the default device at frequency (stereo, 16-bit). False, with the reason on stderr,
    /// when SDL's audio or the device cannot be had.
    bool Open(int frequency);

    /// Closes the device and SDL's audio.
    void Close();

    /// True between a successful Open and Close.
    bool IsOpen() const { return mOpen; }

    /// The device's frames per second.
    int GetFrequency() const { return mFrequency; }

    /// The frames mixed while output was not held, since the device opened. Any thread.
    std::uint64_t GetMixedFrames() const { return mMixedFrames.load(); }

    /// A mixer channel of the caller's own, at full volume; the pool grows as needed. -1 when it
    /// cannot grow.
    int AcquireChannel();

    /// Halts a channel taken by AcquireChannel and returns it to the pool.
    void ReleaseChannel(int channel);

    /// Holds (true) or resumes (false) every channel and the music, and the frame count.
    void Hold(bool held);

    /// True while output is held.
    bool IsHeld() const { return mHeld.load(); }

private:
    /// Counts the frames of each mixed buffer (the mixer's thread).
    static void OnPostMix(void* self, std::uint8_t* stream, int length);

    bool mOpen = false;
    int mFrequency = 0;
    int mFrameBytes = 4;
    int mPoolSize = 0;
    std::vector<int> mFreeChannels;
    std::atomic<bool> mHeld{false};
    std::atomic<std::uint64_t> mMixedFrames{0};
};

} // namespace bass::detail
