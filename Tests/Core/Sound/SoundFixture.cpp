#include "Tests/Core/Sound/SoundFixture.h"

#include "Core/Sound/SoundSystem.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Support/AudioFiles.h"

#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <thread>

namespace test
{

namespace
{

constexpr int kFrequency = 22050;
constexpr auto kLongestWait = std::chrono::seconds(5);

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
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        bass::AdvanceClock(0);
        SoundSystem::Instance()->Update();
    }
    return true;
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

} // namespace test
