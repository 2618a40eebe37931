#pragma once

#include "Tests/Support/DiskFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace test
{

/// A sound test: fresh engine services in a temporary folder (DiskFixture), the audio library's
/// manual clock, and the output shut down afterwards.
class SoundFixture : public DiskFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes an Ogg Vorbis tone of milliseconds at path (mono, 22050 Hz).
    void WriteOgg(const std::string& path, int milliseconds) const;
    /// Writes a WAV tone of milliseconds at path (mono, 22050 Hz).
    void WriteWav(const std::string& path, int milliseconds) const;

    /// Steps the sound system (Update), flushing the audio library's syncs, until done answers
    /// true, for up to a few seconds; done's last answer.
    static bool WaitUntil(const std::function<bool()>& done);
    /// WaitUntil the sound system's current track is track.
    static bool WaitForTrack(const std::string& track);

    /// The volume (0 to 1) of the mixer's music channel.
    static float MixerMusicVolume();
    /// The volumes (0 to 1) of the mixer channels that play, in channel order (none while the
    /// mixer is closed).
    static std::vector<float> PlayingChannelVolumes();
};

/// The bytes of a mono tone at 22050 Hz lasting milliseconds, as Ogg Vorbis.
std::string OggTone(int milliseconds);

/// The bytes of a short mono WAV tone whose format chunk gives 0 channels.
std::string WavWithoutChannels();

} // namespace test
