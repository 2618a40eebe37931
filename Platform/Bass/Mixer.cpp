#include "Platform/Bass/Mixer.h"

#include "Platform/Bass/MixerLibrary.h"
#include "Platform/Bass/Report.h"

#include <SDL2/SDL.h>

namespace bass::detail
{

namespace
{

constexpr int kChunkFrames = 1024;
constexpr int kPoolGrowth = 16;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool Mixer::Open(int frequency)
{
    if (MixerLibrary::Get() == nullptr)
        return false; // said as it failed to load
    // SDL would otherwise catch SIGINT and SIGTERM here when the audio starts before the video:
    // the windowing stand-in handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Report(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    Mix().init(MIX_INIT_OGG);
    if (Mix().openAudioDevice(frequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0)
    {
        Report(std::string("no audio device: ") + SDL_GetError());
        Mix().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix().querySpec(&mFrequency, &format, &channels);
    mFrameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    mPoolSize = Mix().allocateChannels(-1);
    mFreeChannels.clear();
    for (int channel = mPoolSize - 1; channel >= 0; --channel)
        mFreeChannels.push_back(channel);
    mHeld = false;
    mMixedFrames = 0;
    Mix().setPostMix(&Mixer::OnPostMix, this);
    mOpen = true;
    return true;
}

void Mixer::Close()
{
    if (!mOpen)
        return;
    Mix().setPostMix(nullptr, nullptr);
    Mix().closeAudio();
    Mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mFreeChannels.clear();
    mPoolSize = 0;
    mOpen = false;
}

int Mixer::AcquireChannel()
{
    if (mFreeChannels.empty())
    {
        const int grown = Mix().allocateChannels(mPoolSize + kPoolGrowth);
        if (grown <= mPoolSize)
        {
            Report("the mixer has no room for another channel");
            return -1;
        }
        for (int channel = grown - 1; channel >= mPoolSize; --channel)
            mFreeChannels.push_back(channel);
        mPoolSize = grown;
    }
    const int channel = mFreeChannels.back();
    mFreeChannels.pop_back();
    Mix().volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void Mixer::ReleaseChannel(int channel)
{
    Mix().haltChannel(channel);
    mFreeChannels.push_back(channel);
}

void Mixer::Hold(bool held)
{
    mHeld = held;
    if (held)
    {
        Mix().pause(-1);
        Mix().pauseMusic();
        return;
    }
    Mix().resume(-1);
    Mix().resumeMusic();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Mixer::OnPostMix(void* self, std::uint8_t* /*stream*/, int length)
{
    auto* mixer = static_cast<Mixer*>(self);
    if (mixer->mHeld.load())
        return;
    mixer->mMixedFrames.fetch_add(static_cast<std::uint64_t>(length / mixer->mFrameBytes));
}

} // namespace bass::detail
