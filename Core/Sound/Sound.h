#pragma once

#include "Core/Resource/ResourcePtr.h"

#include <cstdint>

/// A playable sound effect: a channel of its own on a shared sample (resource::ResourceSound),
/// made by SoundSystem::CreateSound. Playing again restarts the one channel rather than
/// overlapping. A sound whose sample did not load has no channel and stays silent.
class Sound
{
public:
    /// A sound playing on channel (0: none, silent) of the sample that resource holds.
    Sound(resource::ResourcePtr resource, std::uint32_t channel);
    /// Stops the channel, then lets go of the sample.
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Plays the sound from its start.
    void Play();

    /// Sets the channel's volume (0 to 1): at once, or sliding there over slideSeconds when
    /// that is above 0.
    void SetVolume(float volume, float slideSeconds);

private:
    resource::ResourcePtr mResource;
    std::uint32_t mChannel;
};
