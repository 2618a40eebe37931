#include "Core/Sound/SoundSystem.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/ResourceSound.h"
#include "Core/Sound/Sound.h"
#include "Platform/Bass/Bass.h"

#include <algorithm>

namespace
{

constexpr bass::DWORD kOutputFrequency = 44100;
constexpr bass::DWORD kConfigOption = 34;
constexpr bass::DWORD kConfigValue = 4;
/// How long a track fades out before the next one starts.
constexpr bass::DWORD kFadeMilliseconds = 1000;

// The music's file procedures. The audio library calls them on its own thread; the stream they
// read (user) is the music's own, with a file handle of its own, which nothing else moves.

void CloseMusicFile(void* /*user*/)
{
    // The sound system deletes the source itself.
}

bass::QWORD MusicFileLength(void* user)
{
    return static_cast<base::Stream*>(user)->GetSize();
}

bass::DWORD ReadMusicFile(void* buffer, bass::DWORD length, void* user)
{
    return static_cast<base::Stream*>(user)->Read(buffer, length);
}

bass::BOOL SeekMusicFile(bass::QWORD offset, void* user)
{
    auto* stream = static_cast<base::Stream*>(user);
    const unsigned position = stream->Seek(static_cast<int>(offset & 0xFFFFFFFFu), base::SEEK_FROM_BEGIN);
    return position == offset ? bass::TRUE : bass::FALSE;
}

const bass::BASS_FILEPROCS kMusicFileProcs = {&CloseMusicFile, &MusicFileLength, &ReadMusicFile, &SeekMusicFile};

std::wstring Wide(const std::string& text)
{
    return base::ToWide(text, base::ENCODING_UTF8);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SoundSystem::SoundSystem() : mResourceManager(resource::ResourceManager::Instance())
{
    mHasOutput = bass::BASS_Init(-1, kOutputFrequency, 0, nullptr, nullptr) != bass::FALSE;
    bass::BASS_SetConfig(kConfigOption, kConfigValue);
    if (!mHasOutput)
        OB_LOG(L"No audio output could be opened; the game runs without sound\n");
}

SoundSystem::~SoundSystem()
{
    FreeMusic();
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::vector<base::SingletoneBase*> SoundSystem::GetDependencies()
{
    return {mResourceManager};
}

void SoundSystem::Start()
{
    bass::BASS_Start();
}

void SoundSystem::Pause()
{
    bass::BASS_Pause();
}

void SoundSystem::SetMusicVolume(float volume)
{
    mMusicVolume = volume;
    // Setting the volume would end the fade-out, and the track would never make way.
    if (mMusicStream != 0 && mFadeSync == 0)
        bass::BASS_ChannelSetAttribute(mMusicStream, bass::BASS_ATTRIB_VOL, volume);
}

void SoundSystem::SetSoundVolume(float volume)
{
    mSoundVolume = volume;
}

std::unique_ptr<Sound> SoundSystem::CreateSound(const std::string& name)
{
    if (!mHasOutput)
        return std::make_unique<Sound>(resource::ResourcePtr(), 0);
    const resource::ResourcePtr sample = mResourceManager->Get<resource::ResourceSound>(Wide(name));
    if (sample && !sample->IsLoaded())
        sample->Load();
    const std::uint32_t handle = sample ? sample.GetAs<resource::ResourceSound>()->GetSample() : 0;
    const bass::HCHANNEL channel = handle != 0 ? bass::BASS_SampleGetChannel(handle, bass::TRUE) : 0;
    return std::make_unique<Sound>(sample, channel);
}

void SoundSystem::SetPlaylist(const std::vector<std::string>& playlist)
{
    mPlaylist = playlist;
    if (!mPlaylist.empty())
        PlayMusic(mPlaylist.front());
}

void SoundSystem::PlayMusic(const std::string& name)
{
    const bool playing = mMusicStream != 0 && bass::BASS_ChannelIsActive(mMusicStream) != bass::BASS_ACTIVE_STOPPED;
    if (name == mCurrentTrack)
    {
        if (mFadeSync != 0)
            CancelFade();
        // A track that has ended plays again from its start.
        if (!playing && mMusicStream != 0)
            bass::BASS_ChannelPlay(mMusicStream, bass::TRUE);
        return;
    }
    if (playing && !name.empty())
    {
        FadeTo(name);
        return;
    }
    FreeMusic();
    if (!name.empty())
        StartTrack(name);
}

void SoundSystem::Update()
{
    for (const MusicSyncQueue::Event& event : mSyncQueue.Take())
    {
        // Events of a stream freed meanwhile, of a fade that was cancelled or of an end that was
        // followed by a restart are left.
        if (event.stream == 0 || event.stream != mMusicStream)
            continue;
        const bool fadeEnded = event.sync == mFadeSync && mFadeSync != 0;
        const bool trackEnded = event.sync == mEndSync && mEndSync != 0 &&
                                bass::BASS_ChannelIsActive(mMusicStream) == bass::BASS_ACTIVE_STOPPED;
        if (!fadeEnded && !trackEnded)
            continue;
        const std::string next = mNextTrack;
        PlayMusic(std::string());
        PlayMusic(next);
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void SoundSystem::OnMusicEnd(std::uint32_t sync, std::uint32_t stream, std::uint32_t /*data*/, void* user)
{
    static_cast<MusicSyncQueue*>(user)->Post(stream, sync);
}

void SoundSystem::FadeTo(const std::string& name)
{
    if (mFadeSync != 0)
    {
        // One fade at a time: the newer request takes the pending one's place.
        mNextTrack = name;
        return;
    }
    bass::BASS_ChannelSlideAttribute(mMusicStream, bass::BASS_ATTRIB_VOL, 0.0f, kFadeMilliseconds);
    mFadeSync = bass::BASS_ChannelSetSync(mMusicStream, bass::BASS_SYNC_SLIDE | bass::BASS_SYNC_MIXTIME, 0,
                                          &SoundSystem::OnMusicEnd, &mSyncQueue);
    if (mFadeSync == 0)
    {
        // Without a sync the fade would never end: change at once instead.
        FreeMusic();
        StartTrack(name);
        return;
    }
    mNextBeforeFade = mNextTrack;
    mNextTrack = name;
}

void SoundSystem::CancelFade()
{
    bass::BASS_ChannelRemoveSync(mMusicStream, mFadeSync);
    mFadeSync = 0;
    bass::BASS_ChannelSetAttribute(mMusicStream, bass::BASS_ATTRIB_VOL, mMusicVolume);
    mNextTrack = mNextBeforeFade;
}

void SoundSystem::StartTrack(const std::string& name)
{
    if (!mHasOutput)
        return;
    // A track that cannot play gives way to the next one of the playlist, each tried once.
    std::vector<std::string> tried;
    for (std::string track = name; OpenTrack(track) != OB_OK;)
    {
        tried.push_back(track);
        if (mPlaylist.empty())
            return;
        track = FollowingTrack(track);
        if (std::find(tried.begin(), tried.end(), track) != tried.end())
        {
            OB_LOG(L"No track of the playlist can play; no music plays\n");
            return;
        }
    }
}

OBResultEnum SoundSystem::OpenTrack(const std::string& name)
{
    const std::wstring path = Wide(name);
    const std::unique_ptr<file::FileInfo> found = file::FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    if (!found)
    {
        OB_LOG(L"Music '%s' is missing; it is not played\n", path);
        return OB_FAIL;
    }
    mMusicSource = found->Open();
    if (!mMusicSource)
    {
        OB_LOG(L"Music '%s' cannot be opened; it is not played\n", path);
        return OB_FAIL;
    }
    mMusicStream = bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 0, &kMusicFileProcs, mMusicSource.get());
    if (mMusicStream == 0)
    {
        OB_LOG(L"Music '%s' cannot be streamed (a damaged or unknown sound file); it is not played\n", path);
        mMusicSource.reset();
        return OB_FAIL;
    }
    bass::BASS_ChannelSetAttribute(mMusicStream, bass::BASS_ATTRIB_VOL, mMusicVolume);
    if (!mPlaylist.empty())
    {
        mEndSync =
            bass::BASS_ChannelSetSync(mMusicStream, bass::BASS_SYNC_END, 0, &SoundSystem::OnMusicEnd, &mSyncQueue);
        mNextTrack = FollowingTrack(name);
    }
    bass::BASS_ChannelPlay(mMusicStream, bass::TRUE);
    mCurrentTrack = name;
    return OB_OK;
}

void SoundSystem::FreeMusic()
{
    if (mMusicStream != 0)
    {
        bass::BASS_ChannelStop(mMusicStream);
        bass::BASS_StreamFree(mMusicStream);
        mMusicStream = 0;
    }
    mMusicSource.reset();
    mEndSync = 0;
    mFadeSync = 0;
    mCurrentTrack.clear();
}

std::string SoundSystem::FollowingTrack(const std::string& name) const
{
    const auto found = std::find(mPlaylist.begin(), mPlaylist.end(), name);
    if (found == mPlaylist.end() || std::next(found) == mPlaylist.end())
        return mPlaylist.front();
    return *std::next(found);
}
