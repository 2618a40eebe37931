#include "Platform/Bass/Bass.h"
#include "Platform/Bass/MixerLibrary.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Platform/Bass/BassFixture.h"
#include "Tests/Support/AudioFiles.h"

#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using OutputTest = test::BassFixture;

TEST(MixerLibraryTest, LoadsEveryFunctionOfTheMixerThatIsInstalled)
{
    // The program loads the mixer by its file name, and each function by its name: this process
    // links the same library, so each loaded function is the one linked.
    const bass::detail::MixerLibrary* mixer = bass::detail::MixerLibrary::Get();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->init, &Mix_Init);
    EXPECT_EQ(mixer->openAudioDevice, &Mix_OpenAudioDevice);
    EXPECT_EQ(mixer->playChannelTimed, &Mix_PlayChannelTimed);
    EXPECT_EQ(mixer->loadMusTypeRw, &Mix_LoadMUSType_RW);
    EXPECT_EQ(mixer->freeMusic, &Mix_FreeMusic);
    EXPECT_EQ(bass::detail::MixerLibrary::Get(), mixer) << "loaded once";
}

TEST_F(OutputTest, InitialisingAgainKeepsTheOpenOutput)
{
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(20), 2, 44100));
    EXPECT_EQ(bass::BASS_Init(-1, 44100, 0, nullptr, nullptr), bass::TRUE);
    EXPECT_EQ(bass::BASS_SetConfig(34, 4), bass::TRUE);
    EXPECT_NE(bass::BASS_SampleGetChannel(sample, bass::TRUE), 0u);
    EXPECT_EQ(bass::BASS_Init(2, 44100, 0, nullptr, nullptr), bass::FALSE);
}

TEST_F(OutputTest, PauseHoldsAllOutputAndTheClockUntilStart)
{
    const bass::HSTREAM stream = bass::BASS_StreamCreateFileUser(
        bass::STREAMFILE_BUFFER, 0, &test::MemoryFile::kProcs, &File(test::OggVorbisBytes(test::Tone(300), 2, 44100)));
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(300), 2, 44100));
    const bass::HCHANNEL channel = bass::BASS_SampleGetChannel(sample, bass::TRUE);
    bass::BASS_ChannelPlay(stream, bass::TRUE);

    EXPECT_EQ(bass::BASS_Pause(), bass::TRUE);
    // A channel started while output is held waits too.
    bass::BASS_ChannelPlay(channel, bass::TRUE);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(bass::BASS_ChannelIsActive(stream), bass::BASS_ACTIVE_PLAYING);
    bass::BASS_ChannelSlideAttribute(stream, bass::BASS_ATTRIB_VOL, 0.0f, 100);
    bass::AdvanceClock(100);
    EXPECT_FLOAT_EQ(bass::GetMixerVolume(stream), 1.0f);

    EXPECT_EQ(bass::BASS_Start(), bass::TRUE);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_Paused(-1), 0);
    bass::AdvanceClock(100);
    EXPECT_FLOAT_EQ(bass::GetMixerVolume(stream), 0.0f);
}

TEST_F(OutputTest, EveryCallFailsQuietlyWithoutOutput)
{
    const std::string wav = test::WavBytes(test::Tone(20), 2, 44100);
    const bass::HSAMPLE sample = Load(wav);
    bass::ShutDown();
    test::MemoryFile& file = File(test::OggVorbisBytes(test::Tone(100), 2, 44100));

    EXPECT_EQ(Load(wav), 0u);
    EXPECT_EQ(bass::BASS_SampleGetChannel(sample, bass::TRUE), 0u);
    EXPECT_EQ(bass::BASS_SampleFree(sample), bass::FALSE);
    EXPECT_EQ(bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 0, &test::MemoryFile::kProcs, &file), 0u);
    EXPECT_EQ(file.reads, 0);
    EXPECT_EQ(bass::BASS_ChannelPlay(1, bass::TRUE), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelIsActive(1), bass::BASS_ACTIVE_STOPPED);
    EXPECT_EQ(bass::BASS_Start(), bass::FALSE);
    EXPECT_EQ(bass::BASS_Pause(), bass::FALSE);
    bass::AdvanceClock(10);
}

TEST_F(OutputTest, WithoutAnAudioDeviceInitialisationFailsAndCanBeTriedAgain)
{
    bass::ShutDown();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = driver != nullptr ? driver : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EQ(bass::BASS_Init(-1, 44100, 0, nullptr, nullptr), bass::FALSE);
    EXPECT_EQ(bass::BASS_Start(), bass::FALSE);
    if (driver != nullptr)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(bass::BASS_Init(-1, 44100, 0, nullptr, nullptr), bass::TRUE);
}

} // namespace
