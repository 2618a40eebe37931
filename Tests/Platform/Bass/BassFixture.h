#pragma once

#include "Platform/Bass/Bass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace test
{

/// A file in memory behind the four file procedures, counting what they were asked.
struct MemoryFile
{
    std::string bytes;
    std::size_t position = 0;
    bool seekFails = false;
    std::atomic<int> closes{0};
    std::atomic<int> reads{0};

    /// The procedure table over a MemoryFile (the user pointer).
    static const bass::BASS_FILEPROCS kProcs;
};

/// A test of the audio library: the output opened at 44100 Hz with the manual clock, shut down
/// afterwards.
class BassFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A sample of file's bytes with at most max channels.
    static bass::HSAMPLE Load(const std::string& file, bass::DWORD max = 1);

    /// Polls done, flushing the library's due syncs, for up to a few seconds; its last answer.
    static bool WaitUntil(const std::function<bool()>& done);

    /// A file in memory holding bytes that lives until after TearDown (streams left open are
    /// closed there).
    MemoryFile& File(const std::string& bytes);

private:
    std::list<MemoryFile> mFiles;
};

/// What the syncs of a test saw: the calls (channel and data), and whether each came on a thread
/// other than the test's.
struct SyncLog
{
    std::atomic<int> calls{0};
    std::atomic<bass::DWORD> lastChannel{0};
    std::atomic<bass::DWORD> lastData{0};
    std::atomic<bool> onTestThread{false};
    std::thread::id testThread = std::this_thread::get_id();

    /// A sync procedure that records into the SyncLog its user pointer points at.
    static void Record(bass::HSYNC handle, bass::DWORD channel, bass::DWORD data, void* user);
};

/// 16-bit stereo sine frames at 44100 Hz lasting milliseconds.
std::vector<std::int16_t> Tone(int milliseconds);

} // namespace test
