#include "Platform/Bass/MixerLibrary.h"

#include "Platform/Bass/Report.h"

#include <dlfcn.h>

#include <string>

namespace bass::detail
{

namespace
{

/// The library's file name, as its runtime package installs it.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

/// Sets function to the library's symbol of that name; false when it has none.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function != nullptr)
        return true;
    Report(std::string(kLibraryName) + " has no " + name);
    return false;
}

/// Loads the library and its functions; null when it cannot.
const MixerLibrary* Load()
{
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        const char* why = dlerror();
        Report(std::string("the mixer cannot be loaded: ") + (why != nullptr ? why : kLibraryName));
        return nullptr;
    }
    static MixerLibrary loaded;
    MixerLibrary& m = loaded;
    const bool complete =
        Resolve(library, "Mix_Init", m.init) && Resolve(library, "Mix_Quit", m.quit) &&
        Resolve(library, "Mix_OpenAudioDevice", m.openAudioDevice) &&
        Resolve(library, "Mix_CloseAudio", m.closeAudio) && Resolve(library, "Mix_QuerySpec", m.querySpec) &&
        Resolve(library, "Mix_AllocateChannels", m.allocateChannels) &&
        Resolve(library, "Mix_SetPostMix", m.setPostMix) && Resolve(library, "Mix_Volume", m.volume) &&
        Resolve(library, "Mix_VolumeMusic", m.volumeMusic) && Resolve(library, "Mix_HaltChannel", m.haltChannel) &&
        Resolve(library, "Mix_HaltMusic", m.haltMusic) && Resolve(library, "Mix_Pause", m.pause) &&
        Resolve(library, "Mix_Resume", m.resume) && Resolve(library, "Mix_PauseMusic", m.pauseMusic) &&
        Resolve(library, "Mix_ResumeMusic", m.resumeMusic) &&
        Resolve(library, "Mix_PlayChannelTimed", m.playChannelTimed) &&
        Resolve(library, "Mix_PlayMusic", m.playMusic) && Resolve(library, "Mix_Playing", m.playing) &&
        Resolve(library, "Mix_PlayingMusic", m.playingMusic) && Resolve(library, "Mix_LoadWAV_RW", m.loadWavRw) &&
        Resolve(library, "Mix_LoadMUSType_RW", m.loadMusTypeRw) && Resolve(library, "Mix_FreeChunk", m.freeChunk) &&
        Resolve(library, "Mix_FreeMusic", m.freeMusic);
    // The library stays loaded when it is incomplete, as it does when complete: what it
    // registered as it loaded may be called at exit.
    return complete ? &loaded : nullptr;
}

} // namespace

const MixerLibrary* MixerLibrary::Get()
{
    static const MixerLibrary* const loaded = Load();
    return loaded;
}

} // namespace bass::detail
