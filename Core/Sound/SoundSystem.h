#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"
#include "Core/Base/StreamHolder.h"
#include "Core/Sound/MusicSyncQueue.h"
#include "Core/Sound/SoundListener.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Sound;

namespace resource
{
class ResourceManager;
}

/// All audio: the output, the two volumes the player sets (effects and music), sound effects
/// made from shared samples, and the music, streamed from the engine's own files (the data
/// folder or a pack) along a playlist.
///
/// Music: a change of track fades the playing one out over a second and then starts the new
/// one; the same track keeps playing; at a track's end the next entry of the playlist plays, the
/// list repeating without end (without a playlist a track plays once). The audio library reports
/// the ends of tracks and fades on its own thread; the sound system acts on them on the main
/// thread, in Update, which the application calls once a frame.
///
/// Without an audio device the game runs silently: one log line says so and every call does
/// nothing.
class SoundSystem : public base::Singletone<SoundSystem>, public SoundListener
{
public:
    /// Opens the audio output; the resource manager is made first (it outlives the sounds).
    SoundSystem();
    /// Stops and frees the music.
    ~SoundSystem() override;

    /// The resource manager: destroyed after the sound system.
    std::vector<base::SingletoneBase*> GetDependencies() override;

    /// Resumes all output (the application's window is active again).
    void Start();
    /// Holds all output (the application's window is no longer active).
    void Pause();

    /// Sets the music volume (0 to 1), applied to the music at once unless it is fading out.
    void SetMusicVolume(float volume);
    /// Sets the effects volume (0 to 1), which effects take each time they play.
    void SetSoundVolume(float volume);
    /// The music volume, 1 at first.
    float GetMusicVolume() const { return mMusicVolume; }
    /// The effects volume, 1 at first.
    float GetSoundVolume() const { return mSoundVolume; }

    /// A new sound (the caller's) of the file name (UTF-8; the extension may be left out), its
    /// sample shared with every other sound of that name. Silent when the file is missing or
    /// unreadable (logged) or there is no audio device.
    std::unique_ptr<Sound> CreateSound(const std::string& name);

    /// Replaces the playlist (track paths, UTF-8) and, when it has any, plays its first track.
    void SetPlaylist(const std::vector<std::string>& playlist);

    /// Plays the track at path (UTF-8, exactly as named): the playing track keeps playing; a
    /// different one fades the playing track out first (a later request during the fade takes
    /// the earlier one's place; asking for the playing track again cancels the fade); an empty
    /// path stops the music at once.
    void PlayMusic(const std::string& name);

    /// The track that plays when the current one ends or has faded out.
    std::string GetNextTrack() const { return mNextTrack; }
    /// The track playing (or played last and not yet freed); empty when none.
    const std::string& GetCurrentTrack() const { return mCurrentTrack; }

    /// Acts on the ends of tracks and fades that the audio library reported. Once a frame.
    void Update();

    /// False when the audio output could not be opened.
    bool HasOutput() const { return mHasOutput; }

private:
    /// The audio library's sync procedure for the music: posts the event to the queue (user)
    /// and touches nothing else; it runs on the library's thread.
    static void OnMusicEnd(std::uint32_t sync, std::uint32_t stream, std::uint32_t data, void* user);

    /// Fades the playing track out towards name, or lets name replace the pending track.
    void FadeTo(const std::string& name);
    /// Ends the pending fade: the current track plays on at the music volume.
    void CancelFade();
    /// Starts name as the music; when it cannot play (logged), the playlist's following tracks
    /// are tried in turn, each once.
    void StartTrack(const std::string& name);
    /// Opens name through the file manager and starts it as the music; OB_FAIL (logged) when
    /// it is missing, cannot be opened or is refused by the audio library.
    OBResultEnum OpenTrack(const std::string& name);
    /// Stops and frees the music stream and its source; no track is current afterwards.
    void FreeMusic();
    /// The playlist entry after the first entry equal to name (wrapping), or the first entry.
    std::string FollowingTrack(const std::string& name) const;

    resource::ResourceManager* mResourceManager;
    std::vector<std::string> mPlaylist;
    std::string mCurrentTrack;
    std::string mNextTrack;
    std::string mNextBeforeFade;     // the next track as it was when the pending fade began
    std::uint32_t mMusicStream = 0;  // the audio library's stream, 0 when none
    base::StreamHolder mMusicSource; // the file the stream reads, on the library's thread only
    std::uint32_t mEndSync = 0;      // the stream's end-of-track sync, 0 when none
    std::uint32_t mFadeSync = 0;     // the pending fade's sync, 0 when no fade is pending
    float mMusicVolume = 1.0f;
    float mSoundVolume = 1.0f;
    bool mHasOutput = false;
    MusicSyncQueue mSyncQueue;
};
