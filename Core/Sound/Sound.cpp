#include "Core/Sound/Sound.h"

#include "Platform/Bass/Bass.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Sound::Sound(resource::ResourcePtr resource, std::uint32_t channel) : mResource(std::move(resource)), mChannel(channel)
{
}

Sound::~Sound()
{
    if (mChannel != 0)
        bass::BASS_ChannelStop(mChannel);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void Sound::Play()
{
    if (mChannel != 0)
        bass::BASS_ChannelPlay(mChannel, bass::TRUE);
}

void Sound::SetVolume(float volume, float slideSeconds)
{
    if (mChannel == 0)
        return;
    if (slideSeconds > 0.0f)
    {
        const auto milliseconds = static_cast<bass::DWORD>(slideSeconds * 1000.0f);
        bass::BASS_ChannelSlideAttribute(mChannel, bass::BASS_ATTRIB_VOL, volume, milliseconds);
        return;
    }
    bass::BASS_ChannelSetAttribute(mChannel, bass::BASS_ATTRIB_VOL, volume);
}
