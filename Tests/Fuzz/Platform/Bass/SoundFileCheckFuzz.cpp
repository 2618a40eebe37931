// A libFuzzer harness for the check that stands before SDL_mixer: an input is a sound file of the
// format OB_FUZZ_SOUND_FORMAT names (FILE_FORMAT_WAV or FILE_FORMAT_VORBIS; inputs of another are
// passed over, so that each format has a harness's whole time). A file the check lets through
// goes to the mixer as the audio library hands it over: decoded whole as a sample, and opened and
// played to its end as music, so a crash or a hang here is a hole in the check. Built with
// OB_FUZZ=ON and clang; see the README.
//
// The music is decoded on this thread, as fast as it goes: the mixer's device is opened with a
// callback that only writes silence, and the harness calls the mixer's own callback itself.

#include "Platform/Bass/FileFormat.h"
#include "Platform/Bass/SoundFileCheck.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

/// The format this harness takes.
constexpr bass::detail::FileFormatEnum kFormat = bass::detail::OB_FUZZ_SOUND_FORMAT;

/// The most buffers one input's music is played for (about 45 s at 44100 Hz).
constexpr int kMaxMusicBuffers = 2000;

/// The mixer's callback and its data, taken from the device it opened.
SDL_AudioCallback gMix = nullptr;
void* gMixData = nullptr;
int gBufferBytes = 0;

void WriteSilence(void* /*data*/, Uint8* stream, int length)
{
    std::memset(stream, 0, static_cast<std::size_t>(length));
}

bool OpenMixer()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        std::abort();
    Mix_Init(MIX_INIT_OGG);
    return true;
}

/// Plays music to its end (or for kMaxMusicBuffers buffers) by calling the mixer's callback.
void PlayToEnd(Mix_Music* music)
{
    if (Mix_PlayMusic(music, 0) != 0)
        return;
    std::vector<Uint8> buffer(static_cast<std::size_t>(gBufferBytes));
    for (int i = 0; i < kMaxMusicBuffers && Mix_PlayingMusic() != 0; ++i)
        gMix(gMixData, buffer.data(), gBufferBytes);
    Mix_HaltMusic();
}

} // namespace

/// Stands in for SDL's own while the mixer opens its device: keeps the mixer's callback for the
/// harness and gives the device one that writes silence.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int /*changes*/)
{
    using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
    SDL_AudioSpec quiet = *desired;
    gMix = desired->callback;
    gMixData = desired->userdata;
    quiet.callback = &WriteSilence;
    quiet.userdata = nullptr;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID id = open(device, capture, &quiet, &got, 0);
    gBufferBytes = static_cast<int>(got.size);
    if (obtained != nullptr)
        *obtained = got;
    return id;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = OpenMixer();
    (void)opened;
    if (bass::detail::DetectFileFormat(data, size) != kFormat || !bass::detail::FindSoundFileFault(data, size).empty())
        return 0;
    const int length = static_cast<int>(size);
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, length), 1))
        Mix_FreeChunk(chunk);
    const Mix_MusicType type = kFormat == bass::detail::FILE_FORMAT_WAV ? MUS_WAV : MUS_OGG;
    if (Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(data, length), type, 1))
    {
        PlayToEnd(music);
        Mix_FreeMusic(music);
    }
    return 0;
}
