#pragma once

#include <string>

class Sound;

/// Hears of sounds and music coming to their end. The sound system is one; nothing reports to a
/// listener yet, so both operations do nothing unless a listener overrides them.
class SoundListener
{
public:
    SoundListener() = default;
    virtual ~SoundListener() = default;
    SoundListener(const SoundListener&) = delete;
    SoundListener& operator=(const SoundListener&) = delete;

    /// A sound has played to its end.
    virtual void OnSoundFinished(Sound* /*sound*/) {}

    /// A music track has played to its end.
    virtual void OnTrackFinished(const std::string& /*track*/) {}
};
