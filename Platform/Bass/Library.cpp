#include "Platform/Bass/Library.h"

#include "Platform/Bass/FileFormat.h"
#include "Platform/Bass/MixerLibrary.h"
#include "Platform/Bass/Report.h"
#include "Platform/Bass/SoundFileCheck.h"
#include "Platform/Bass/UserFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace bass::detail
{

namespace
{

/// The longest the update thread sleeps between steps.
constexpr std::chrono::milliseconds kStepInterval{10};

int ToMixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

float ClampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

std::string HandleText(DWORD handle)
{
    return std::to_string(handle);
}

void ShutDownAtExit()
{
    Library::Instance().ShutDown();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Library& Library::Instance()
{
    // Never destroyed: the exit hook closes the output while everything still exists.
    static Library* library = new Library();
    return *library;
}

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL Library::Init(DWORD frequency)
{
    const Lock lock(mMutex);
    if (mOpen)
        return TRUE;
    if (frequency == 0 || frequency > 384000)
    {
        Report("BASS_Init: no output at " + std::to_string(frequency) + " Hz");
        return FALSE;
    }
    if (!mMixer.Open(static_cast<int>(frequency)))
        return FALSE;
    static const bool sExitHook = std::atexit(&ShutDownAtExit) == 0;
    (void)sExitHook;
    mOpen = true;
    mStopping = false;
    mClockFrames = 0;
    mManualTime = 0.0;
    mWorker = std::thread(&Library::Run, this);
    mWorkerId = mWorker.get_id();
    return TRUE;
}

void Library::ShutDown()
{
    std::thread worker;
    {
        const Lock lock(mMutex);
        if (!mOpen)
            return;
        if (std::this_thread::get_id() == mWorkerId)
        {
            Report("the library cannot be shut down from a sync procedure");
            return;
        }
        mStopping = true;
        mWake.notify_all();
        worker = std::move(mWorker);
    }
    worker.join();
    std::vector<Mix_Music*> musics;
    std::vector<Mix_Chunk*> chunks;
    {
        const Lock lock(mMutex);
        for (const auto& [handle, channel] : mChannels)
        {
            if (channel.isStream)
                musics.push_back(channel.music);
        }
        for (const auto& [handle, sample] : mSamples)
            chunks.push_back(sample.chunk);
        mChannels.clear();
        mSamples.clear();
        mSyncs.clear();
        mDue.clear();
        mMixerMusic = 0;
        mStreamStarts = 0;
        mOpen = false;
        mStopping = false;
        mWorkerId = {};
        mIdle.notify_all();
    }
    Mix().haltMusic();
    for (Mix_Music* music : musics)
        Mix().freeMusic(music);
    for (Mix_Chunk* chunk : chunks)
        Mix().freeChunk(chunk);
    const Lock lock(mMutex);
    if (!mOpen)
        mMixer.Close();
}

BOOL Library::Hold(bool held)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    mMixer.Hold(held);
    return TRUE;
}

HSAMPLE Library::LoadSample(const void* data, DWORD length, DWORD max)
{
    if (!IsOpen())
        return 0;
    const std::string fault = FindSoundFileFault(static_cast<const unsigned char*>(data), length);
    if (!fault.empty())
    {
        Report("BASS_SampleLoad: the data is refused: " + fault);
        return 0;
    }
    Mix_Chunk* chunk = Mix().loadWavRw(SDL_RWFromConstMem(data, static_cast<int>(length)), 1);
    if (chunk == nullptr)
    {
        Report(std::string("BASS_SampleLoad: the data cannot be decoded: ") + SDL_GetError());
        return 0;
    }
    Lock lock(mMutex);
    if (!mOpen)
    {
        lock.unlock();
        Mix().freeChunk(chunk);
        return 0;
    }
    const HSAMPLE handle = NextHandle();
    mSamples[handle] = Sample{chunk, max, {}};
    return handle;
}

BOOL Library::FreeSample(HSAMPLE handle)
{
    Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    if (mSamples.count(handle) == 0)
    {
        Report("BASS_SampleFree: no sample " + HandleText(handle));
        return FALSE;
    }
    // Removing a channel may wait for a sync procedure, so the sample is looked up afresh each time.
    for (;;)
    {
        const auto found = mSamples.find(handle);
        if (found == mSamples.end())
            return TRUE;
        if (found->second.channels.empty())
        {
            Mix().freeChunk(found->second.chunk);
            mSamples.erase(found);
            return TRUE;
        }
        const HCHANNEL channel = found->second.channels.back();
        RemoveChannel(lock, channel);
        const auto again = mSamples.find(handle);
        if (again != mSamples.end())
            std::erase(again->second.channels, channel);
    }
}

HCHANNEL Library::GetSampleChannel(HSAMPLE handle)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return 0;
    const auto found = mSamples.find(handle);
    if (found == mSamples.end())
    {
        Report("BASS_SampleGetChannel: no sample " + HandleText(handle));
        return 0;
    }
    Sample& sample = found->second;
    if (sample.channels.size() >= sample.max)
    {
        Report("BASS_SampleGetChannel: sample " + HandleText(handle) + " has its " + std::to_string(sample.max) +
               " channels");
        return 0;
    }
    const int mixerChannel = mMixer.AcquireChannel();
    if (mixerChannel < 0)
        return 0;
    const HCHANNEL channel = NextHandle();
    Channel record;
    record.sample = handle;
    record.mixerChannel = mixerChannel;
    mChannels[channel] = record;
    sample.channels.push_back(channel);
    return channel;
}

HSTREAM Library::CreateStream(const BASS_FILEPROCS& procs, void* user)
{
    if (!IsOpen())
        return 0;
    auto file = std::make_unique<UserFile>(procs, user);
    UserFile* created = file.get();
    const FileFormatEnum format = file->ReadFormat();
    if (format == FILE_FORMAT_NONE)
    {
        Report("BASS_StreamCreateFileUser: the file is neither WAV nor Ogg Vorbis, or cannot be read");
        return 0;
    }
    const std::string fault = file->FindFault();
    if (!fault.empty())
    {
        Report("BASS_StreamCreateFileUser: the file is refused: " + fault);
        return 0;
    }
    SDL_RWops* rw = UserFile::CreateRWops(std::move(file));
    if (rw == nullptr)
        return 0;
    Mix_Music* music = Mix().loadMusTypeRw(rw, format == FILE_FORMAT_WAV ? MUS_WAV : MUS_OGG, 1);
    if (music == nullptr)
    {
        Report(std::string("BASS_StreamCreateFileUser: the file cannot be decoded: ") + SDL_GetError());
        return 0;
    }
    created->MarkCreated();
    Lock lock(mMutex);
    if (!mOpen)
    {
        lock.unlock();
        Mix().freeMusic(music);
        return 0;
    }
    const HSTREAM handle = NextHandle();
    Channel record;
    record.isStream = true;
    record.music = music;
    mChannels[handle] = record;
    return handle;
}

BOOL Library::FreeStream(HSTREAM handle)
{
    Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    const Channel* channel = FindChannel(handle, "BASS_StreamFree");
    if (channel == nullptr)
        return FALSE;
    if (!channel->isStream)
    {
        Report("BASS_StreamFree: " + HandleText(handle) + " is a sample's channel");
        return FALSE;
    }
    Mix_Music* music = RemoveChannel(lock, handle);
    lock.unlock();
    // Freeing the music calls the caller's close procedure: without the lock.
    if (music != nullptr)
        Mix().freeMusic(music);
    return TRUE;
}

BOOL Library::Play(DWORD handle, bool restart)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    Channel* channel = FindChannel(handle, "BASS_ChannelPlay");
    if (channel == nullptr)
        return FALSE;
    // An end the update thread has not seen yet still gets its sync.
    ReapEnded();
    if (!restart && channel->playing)
        return TRUE;
    return StartChannel(handle, *channel);
}

BOOL Library::Stop(DWORD handle)
{
    Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    Channel* channel = FindChannel(handle, "BASS_ChannelStop");
    if (channel == nullptr)
        return FALSE;
    ReapEnded();
    if (!channel->isStream)
    {
        RemoveChannel(lock, handle);
        return TRUE;
    }
    channel->playing = false;
    if (mMixerMusic == handle)
    {
        mMixerMusic = 0;
        Mix().haltMusic();
    }
    return TRUE;
}

DWORD Library::IsActive(DWORD handle)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return BASS_ACTIVE_STOPPED;
    const Channel* channel = FindChannel(handle, "BASS_ChannelIsActive");
    if (channel == nullptr)
        return BASS_ACTIVE_STOPPED;
    ReapEnded();
    return channel->playing ? BASS_ACTIVE_PLAYING : BASS_ACTIVE_STOPPED;
}

BOOL Library::SetVolume(DWORD handle, float volume)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    Channel* channel = FindChannel(handle, "BASS_ChannelSetAttribute");
    if (channel == nullptr)
        return FALSE;
    channel->slide.active = false;
    channel->volume = ClampVolume(volume);
    ApplyVolume(handle, *channel);
    return TRUE;
}

BOOL Library::SlideVolume(DWORD handle, float volume, DWORD milliseconds)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    Channel* channel = FindChannel(handle, "BASS_ChannelSlideAttribute");
    if (channel == nullptr)
        return FALSE;
    channel->slide = Slide{true, channel->volume, ClampVolume(volume), 0.0, static_cast<double>(milliseconds)};
    return TRUE;
}

HSYNC Library::SetSync(DWORD handle, DWORD type, SYNCPROC* proc, void* user)
{
    const Lock lock(mMutex);
    if (!mOpen)
        return 0;
    if (FindChannel(handle, "BASS_ChannelSetSync") == nullptr)
        return 0;
    const HSYNC sync = NextHandle();
    mSyncs[sync] = Sync{handle, type, proc, user};
    return sync;
}

BOOL Library::RemoveSync(DWORD handle, HSYNC sync)
{
    Lock lock(mMutex);
    if (!mOpen)
        return FALSE;
    const auto found = mSyncs.find(sync);
    if (found == mSyncs.end() || found->second.channel != handle)
    {
        Report("BASS_ChannelRemoveSync: channel " + HandleText(handle) + " has no sync " + HandleText(sync));
        return FALSE;
    }
    WaitForProcedure(lock, 0, sync);
    mSyncs.erase(sync);
    return TRUE;
}

void Library::UseManualClock(bool manual)
{
    const Lock lock(mMutex);
    mManualClock = manual;
    mManualTime = 0.0;
    mClockFrames = mMixer.IsOpen() ? mMixer.GetMixedFrames() : 0;
}

void Library::AdvanceClock(DWORD milliseconds)
{
    Lock lock(mMutex);
    if (!mOpen || std::this_thread::get_id() == mWorkerId)
        return;
    if (mManualClock)
        mManualTime += milliseconds;
    const std::uint64_t request = ++mAdvanceRequested;
    mWake.notify_all();
    mIdle.wait(lock, [this, request] { return mAdvanceDone >= request || !mOpen; });
}

bool Library::ReadSampleData(HSAMPLE handle, std::vector<std::int16_t>& samples, int& frequency, int& channels)
{
    const Lock lock(mMutex);
    const auto found = mSamples.find(handle);
    if (!mOpen || found == mSamples.end())
        return false;
    const Mix_Chunk* chunk = found->second.chunk;
    samples.resize(chunk->alen / sizeof(std::int16_t));
    // A sample that decodes to nothing may have no buffer at all.
    if (!samples.empty())
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Uint16 format = 0;
    Mix().querySpec(&frequency, &format, &channels);
    return true;
}

float Library::GetMixerVolume(DWORD handle)
{
    const Lock lock(mMutex);
    const auto found = mChannels.find(handle);
    if (!mOpen || found == mChannels.end())
        return -1.0f;
    const Channel& channel = found->second;
    if (!channel.isStream)
        return static_cast<float>(Mix().volume(channel.mixerChannel, -1)) / MIX_MAX_VOLUME;
    if (mMixerMusic != handle)
        return channel.volume;
    return static_cast<float>(Mix().volumeMusic(-1)) / MIX_MAX_VOLUME;
}

DWORD Library::GetStreamStartCount()
{
    const Lock lock(mMutex);
    return mStreamStarts;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool Library::IsOpen()
{
    const Lock lock(mMutex);
    return mOpen;
}

void Library::Run()
{
    Lock lock(mMutex);
    while (!mStopping)
    {
        mWake.wait_for(lock, kStepInterval,
                       [this] { return mStopping || mAdvanceRequested != mAdvanceDone || !mDue.empty(); });
        if (mStopping)
            break;
        const std::uint64_t request = mAdvanceRequested;
        Step(TakeClockTime());
        CallDueSyncs(lock);
        if (mAdvanceDone != request)
        {
            mAdvanceDone = request;
            mIdle.notify_all();
        }
    }
}

double Library::TakeClockTime()
{
    const std::uint64_t frames = mMixer.GetMixedFrames();
    const std::uint64_t mixed = frames - mClockFrames;
    mClockFrames = frames;
    if (!mManualClock)
        return static_cast<double>(mixed) * 1000.0 / mMixer.GetFrequency();
    const double manual = mManualTime;
    mManualTime = 0.0;
    // A held output holds the clock, the manual one too.
    return mMixer.IsHeld() ? 0.0 : manual;
}

void Library::Step(double milliseconds)
{
    for (auto& [handle, channel] : mChannels)
    {
        Slide& slide = channel.slide;
        if (!slide.active)
            continue;
        slide.elapsed += milliseconds;
        if (slide.elapsed >= slide.duration)
        {
            slide.active = false;
            channel.volume = slide.to;
            MakeDue(handle, BASS_SYNC_SLIDE, BASS_ATTRIB_VOL);
        }
        else
        {
            const double part = slide.elapsed / slide.duration;
            channel.volume = static_cast<float>(slide.from + (slide.to - slide.from) * part);
        }
        ApplyVolume(handle, channel);
    }
    ReapEnded();
}

void Library::ReapEnded()
{
    for (auto& [handle, channel] : mChannels)
    {
        if (!channel.playing || MixerPlays(handle, channel))
            continue;
        channel.playing = false;
        if (mMixerMusic == handle)
            mMixerMusic = 0;
        MakeDue(handle, BASS_SYNC_END, 0);
    }
}

void Library::CallDueSyncs(Lock& lock)
{
    while (!mDue.empty())
    {
        const DueSync due = mDue.front();
        mDue.pop_front();
        const auto found = mSyncs.find(due.sync);
        if (found == mSyncs.end())
            continue;
        const Sync sync = found->second;
        mRunningSync = due.sync;
        mRunningChannel = sync.channel;
        lock.unlock();
        sync.proc(due.sync, sync.channel, due.data, sync.user);
        lock.lock();
        mRunningSync = 0;
        mRunningChannel = 0;
        mIdle.notify_all();
    }
}

void Library::MakeDue(DWORD channel, DWORD type, DWORD data)
{
    bool any = false;
    for (const auto& [handle, sync] : mSyncs)
    {
        if (sync.channel != channel || sync.type != type)
            continue;
        mDue.push_back(DueSync{handle, data});
        any = true;
    }
    if (any)
        mWake.notify_all();
}

void Library::WaitForProcedure(Lock& lock, DWORD channel, HSYNC sync)
{
    if (std::this_thread::get_id() == mWorkerId)
        return;
    mIdle.wait(lock,
               [this, channel, sync]
               {
                   if (mRunningSync == 0)
                       return true;
                   return sync != 0 ? mRunningSync != sync : mRunningChannel != channel;
               });
}

Mix_Music* Library::RemoveChannel(Lock& lock, DWORD handle)
{
    WaitForProcedure(lock, handle, 0);
    const auto found = mChannels.find(handle);
    if (found == mChannels.end())
        return nullptr;
    for (auto sync = mSyncs.begin(); sync != mSyncs.end();)
        sync = sync->second.channel == handle ? mSyncs.erase(sync) : std::next(sync);
    const Channel channel = found->second;
    mChannels.erase(found);
    if (channel.isStream)
    {
        if (mMixerMusic == handle)
        {
            mMixerMusic = 0;
            Mix().haltMusic();
        }
        return channel.music;
    }
    mMixer.ReleaseChannel(channel.mixerChannel);
    const auto sample = mSamples.find(channel.sample);
    if (sample != mSamples.end())
        std::erase(sample->second.channels, handle);
    return nullptr;
}

void Library::ApplyVolume(DWORD handle, const Channel& channel)
{
    if (!channel.isStream)
    {
        Mix().volume(channel.mixerChannel, ToMixerVolume(channel.volume));
        return;
    }
    if (mMixerMusic == handle)
        Mix().volumeMusic(ToMixerVolume(channel.volume));
}

BOOL Library::StartChannel(DWORD handle, Channel& channel)
{
    if (!channel.isStream)
    {
        const Sample& sample = mSamples.at(channel.sample);
        if (Mix().playChannelTimed(channel.mixerChannel, sample.chunk, 0, -1) < 0)
        {
            Report(std::string("BASS_ChannelPlay: the mixer refuses: ") + SDL_GetError());
            return FALSE;
        }
        ApplyVolume(handle, channel);
        if (mMixer.IsHeld())
            Mix().pause(channel.mixerChannel);
        channel.playing = true;
        return TRUE;
    }
    // The mixer has one music channel: another stream in it stops.
    const auto other = mChannels.find(mMixerMusic);
    if (other != mChannels.end() && mMixerMusic != handle)
        other->second.playing = false;
    mMixerMusic = handle;
    ApplyVolume(handle, channel);
    if (Mix().playMusic(channel.music, 0) < 0)
    {
        mMixerMusic = 0;
        Report(std::string("BASS_ChannelPlay: the mixer refuses: ") + SDL_GetError());
        return FALSE;
    }
    if (mMixer.IsHeld())
        Mix().pauseMusic();
    ++mStreamStarts;
    channel.playing = true;
    return TRUE;
}

bool Library::MixerPlays(DWORD handle, const Channel& channel) const
{
    if (!channel.isStream)
        return Mix().playing(channel.mixerChannel) != 0;
    return mMixerMusic == handle && Mix().playingMusic() != 0;
}

Library::Channel* Library::FindChannel(DWORD handle, const char* call)
{
    const auto found = mChannels.find(handle);
    if (found != mChannels.end())
        return &found->second;
    Report(std::string(call) + ": no channel " + HandleText(handle));
    return nullptr;
}

} // namespace bass::detail
