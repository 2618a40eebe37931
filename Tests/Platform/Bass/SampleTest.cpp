#include "Platform/Bass/Bass.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Platform/Bass/BassFixture.h"
#include "Tests/Support/AudioFiles.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/ThreadClock.h"

#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using SampleTest = test::BassFixture;

struct DecodeCase
{
    const char* name;
    std::string (*write)(const std::vector<std::int16_t>&, int, int);
    int tolerance; // of a decoded value against the written one, in 16-bit steps
};

TEST_F(SampleTest, DecodesWavAndOggVorbisFromACopyOfTheCallersBytes)
{
    const DecodeCase cases[] = {
        {"WAV", &test::WavBytes, 0},
        {"Ogg Vorbis", &test::OggVorbisBytes, 1200},
    };
    const std::vector<std::int16_t> written = test::Tone(100);
    for (const DecodeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string file = c.write(written, 2, 44100);
        const bass::HSAMPLE sample = Load(file);
        ASSERT_NE(sample, 0u);
        // The library decoded its own copy: the caller's buffer may go at once.
        file.assign(file.size(), '\0');

        std::vector<std::int16_t> decoded;
        int frequency = 0;
        int channels = 0;
        ASSERT_TRUE(bass::ReadSampleData(sample, decoded, frequency, channels));
        EXPECT_EQ(frequency, 44100);
        EXPECT_EQ(channels, 2);
        ASSERT_EQ(decoded.size(), written.size());
        for (std::size_t i = 0; i < 400; ++i)
            ASSERT_NEAR(decoded[i], written[i], c.tolerance) << "value " << i;
        EXPECT_EQ(bass::BASS_SampleFree(sample), bass::TRUE);
    }
}

TEST_F(SampleTest, RefusesWhatIsNoWholeWavOrOggVorbisFile)
{
    const std::string wav = test::WavBytes(test::Tone(20), 2, 44100);
    std::string opus = test::OggVorbisBytes(test::Tone(20), 2, 44100);
    opus.replace(opus.find("vorbis") - 1, 7, "\x01opusxx");
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "These are not sounds."},
        {"a WAV cut in its header", wav.substr(0, 30)},
        {"an Ogg file of another codec", opus},
        {"a RIFF file that is no WAVE", "RIFF" + wav.substr(4, 4) + "AVI " + wav.substr(12)},
        {"a WAV of 0 channels", wav.substr(0, 22) + test::U16(0) + wav.substr(24)},
        {"a WAV whose data chunk claims 4 GiB", wav.substr(0, 40) + test::U32(0xFFFFFFFF) + wav.substr(44)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const double start = test::ThreadSeconds();
        EXPECT_EQ(Load(c.bytes), 0u);
        // The refusal comes from the headers at once: the mixer itself spent seconds on a data
        // chunk of 4 GiB, and then kept the little there was.
        EXPECT_LT(test::ThreadSeconds() - start, 0.5);
    }
}

TEST_F(SampleTest, AWavWithoutFramesIsAnEmptySample)
{
    const bass::HSAMPLE sample = Load(test::WavBytes({}, 2, 44100));
    ASSERT_NE(sample, 0u);
    std::vector<std::int16_t> decoded = {1, 2, 3};
    int frequency = 0;
    int channels = 0;
    ASSERT_TRUE(bass::ReadSampleData(sample, decoded, frequency, channels));
    EXPECT_TRUE(decoded.empty());
    EXPECT_EQ(frequency, 44100);
}

TEST_F(SampleTest, RefusesBadArguments)
{
    const std::string wav = test::WavBytes(test::Tone(20), 2, 44100);
    const auto size = static_cast<bass::DWORD>(wav.size());
    EXPECT_EQ(bass::BASS_SampleLoad(bass::FALSE, "a.wav", 0, 0, 1, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleLoad(bass::TRUE, nullptr, 0, size, 1, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleLoad(bass::TRUE, wav.data(), 0, 0, 1, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleLoad(bass::TRUE, wav.data(), 0, size, 0, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleLoad(bass::TRUE, wav.data(), 0, size, 65536, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleLoad(bass::TRUE, wav.data(), 0, size, 1, 4), 0u);
    const std::string padded = "xx" + wav;
    EXPECT_NE(bass::BASS_SampleLoad(bass::TRUE, padded.data(), 2, size, 1, 0), 0u);
    EXPECT_EQ(bass::BASS_SampleFree(12345), bass::FALSE);
    EXPECT_EQ(bass::BASS_SampleGetChannel(12345, bass::TRUE), 0u);
}

TEST_F(SampleTest, HandsOutNewChannelsUpToTheSamplesMaximum)
{
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(20), 2, 44100), 2);
    const bass::HCHANNEL first = bass::BASS_SampleGetChannel(sample, bass::TRUE);
    const bass::HCHANNEL second = bass::BASS_SampleGetChannel(sample, bass::TRUE);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(bass::BASS_SampleGetChannel(sample, bass::TRUE), 0u);
    // Stopping frees a channel, and with it room for a new one.
    EXPECT_EQ(bass::BASS_ChannelStop(first), bass::TRUE);
    EXPECT_EQ(bass::BASS_ChannelPlay(first, bass::TRUE), bass::FALSE);
    EXPECT_NE(bass::BASS_SampleGetChannel(sample, bass::TRUE), 0u);
}

TEST_F(SampleTest, ManyChannelsEachHaveAMixerChannelOfTheirOwn)
{
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(300), 2, 44100), 100);
    std::vector<bass::HCHANNEL> channels;
    for (int i = 0; i < 40; ++i)
    {
        channels.push_back(bass::BASS_SampleGetChannel(sample, bass::TRUE));
        ASSERT_EQ(bass::BASS_ChannelPlay(channels.back(), bass::TRUE), bass::TRUE);
    }
    EXPECT_EQ(Mix_Playing(-1), 40);
    for (const bass::HCHANNEL channel : channels)
        EXPECT_EQ(bass::BASS_ChannelIsActive(channel), bass::BASS_ACTIVE_PLAYING);
}

TEST_F(SampleTest, FreeingASampleFreesItsChannels)
{
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(300), 2, 44100), 3);
    const bass::HCHANNEL channel = bass::BASS_SampleGetChannel(sample, bass::TRUE);
    ASSERT_EQ(bass::BASS_ChannelPlay(channel, bass::TRUE), bass::TRUE);
    EXPECT_EQ(bass::BASS_SampleFree(sample), bass::TRUE);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(bass::BASS_ChannelIsActive(channel), bass::BASS_ACTIVE_STOPPED);
    EXPECT_EQ(bass::BASS_ChannelPlay(channel, bass::TRUE), bass::FALSE);
}

} // namespace
