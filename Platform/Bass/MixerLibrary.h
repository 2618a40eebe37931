#pragma once

// SDL_mixer, loaded when the output first opens rather than at the program's start.

#include <SDL2/SDL_mixer.h>

namespace bass::detail
{

/// SDL_mixer's functions, from the library loaded at the first Get (dlopen), not linked into
/// the program: the mixer brings the decoders of every format it knows (some thirty libraries,
/// whose constructors run as they load), several milliseconds of a start that nothing needs
/// before the output opens. Loaded once and never unloaded.
class MixerLibrary
{
public:
    /// The functions; null when the library or one of its functions cannot be loaded (said on
    /// stderr the first time).
    static const MixerLibrary* Get();

    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_SetPostMix) setPostMix = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_HaltMusic) haltMusic = nullptr;
    decltype(&::Mix_Pause) pause = nullptr;
    decltype(&::Mix_Resume) resume = nullptr;
    decltype(&::Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_PlayMusic) playMusic = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&::Mix_LoadMUSType_RW) loadMusTypeRw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_FreeMusic) freeMusic = nullptr;
};

/// The loaded functions, for code that runs only once the output is open (which needs them).
inline const MixerLibrary& Mix()
{
    return *MixerLibrary::Get();
}

} // namespace bass::detail
