#include "Tests/Core/Sound/SoundFixture.h"

#include "Core/Sound/SoundSystem.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Support/AudioFiles.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/Poll.h"

#include <SDL2/SDL_mixer.h>

namespace test
{

namespace
{

constexpr int kFrequency = 22050;

std::vector<std::int16_t> MonoTone(int milliseconds)
{
    return SineFrames(kFrequency * milliseconds / 1000, 1, kFrequency, 330.0, 0.4);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void SoundFixture::SetUp()
{
    DiskFixture::SetUp();
    bass::UseManualClock(true);
}

void SoundFixture::TearDown()
{
    DiskFixture::TearDown();
    bass::ShutDown();
    bass::UseManualClock(false);
}

void SoundFixture::WriteOgg(const std::string& path, int milliseconds) const
{
    mFolder.WriteFile(path, OggTone(milliseconds));
}

void SoundFixture::WriteWav(const std::string& path, int milliseconds) const
{
    mFolder.WriteFile(path, WavBytes(MonoTone(milliseconds), 1, kFrequency));
}

bool SoundFixture::WaitUntil(const std::function<bool()>& done)
{
    return PollUntil(done,
                     []
                     {
                         bass::AdvanceClock(0);
                         SoundSystem::Instance()->Update();
                     });
}

bool SoundFixture::WaitForTrack(const std::string& track)
{
    return WaitUntil([&track] { return SoundSystem::Instance()->GetCurrentTrack() == track; });
}

float SoundFixture::MixerMusicVolume()
{
    return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME;
}

std::vector<float> SoundFixture::PlayingChannelVolumes()
{
    std::vector<float> volumes;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0)
        return volumes;
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel)
    {
        if (Mix_Playing(channel) != 0)
            volumes.push_back(static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME);
    }
    return volumes;
}

std::string OggTone(int milliseconds)
{
    return OggVorbisBytes(MonoTone(milliseconds), 1, kFrequency);
}

std::string WavWithoutChannels()
{
    constexpr std::size_t kChannels = 22; // the channel count's offset
    return WavBytes(MonoTone(200), 1, kFrequency).replace(kChannels, 2, U16(0));
}

} // namespace test
