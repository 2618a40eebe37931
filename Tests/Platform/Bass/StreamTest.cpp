#include "Platform/Bass/Bass.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Platform/Bass/BassFixture.h"
#include "Tests/Support/AudioFiles.h"
#include "Tests/Support/Bytes.h"

#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

class StreamTest : public test::BassFixture
{
protected:
    /// A stream over file.
    static bass::HSTREAM Create(test::MemoryFile& file)
    {
        return bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 0, &test::MemoryFile::kProcs, &file);
    }
};

TEST_F(StreamTest, PlaysFilesThroughTheCallersProceduresToTheirEnd)
{
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Ogg Vorbis", test::OggVorbisBytes(test::Tone(150), 2, 44100)},
        {"WAV", test::WavBytes(test::Tone(150), 2, 44100)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::MemoryFile& file = File(c.bytes);
        const bass::HSTREAM stream = Create(file);
        ASSERT_NE(stream, 0u);
        test::SyncLog log;
        ASSERT_NE(bass::BASS_ChannelSetSync(stream, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log), 0u);
        ASSERT_EQ(bass::BASS_ChannelPlay(stream, bass::TRUE), bass::TRUE);
        EXPECT_EQ(bass::BASS_ChannelIsActive(stream), bass::BASS_ACTIVE_PLAYING);
        EXPECT_EQ(Mix_PlayingMusic(), 1);

        ASSERT_TRUE(WaitUntil([&] { return log.calls == 1; }));
        EXPECT_EQ(bass::BASS_ChannelIsActive(stream), bass::BASS_ACTIVE_STOPPED);
        EXPECT_EQ(log.lastChannel, stream);
        EXPECT_FALSE(log.onTestThread);
        EXPECT_GT(file.reads, 0);
        EXPECT_EQ(file.closes, 0);
        EXPECT_EQ(bass::BASS_StreamFree(stream), bass::TRUE);
        EXPECT_EQ(file.closes, 1);
        EXPECT_EQ(bass::BASS_StreamFree(stream), bass::FALSE);
    }
}

TEST_F(StreamTest, PlayingAnotherStreamStopsTheFirstWithoutItsEndSync)
{
    const std::string ogg = test::OggVorbisBytes(test::Tone(500), 2, 44100);
    const bass::HSTREAM a = Create(File(ogg));
    const bass::HSTREAM b = Create(File(ogg));
    test::SyncLog log;
    bass::BASS_ChannelSetSync(a, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log);
    const bass::DWORD starts = bass::GetStreamStartCount();
    bass::BASS_ChannelPlay(a, bass::TRUE);
    bass::BASS_ChannelPlay(b, bass::TRUE);
    EXPECT_EQ(bass::BASS_ChannelIsActive(a), bass::BASS_ACTIVE_STOPPED);
    EXPECT_EQ(bass::BASS_ChannelIsActive(b), bass::BASS_ACTIVE_PLAYING);
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 2);
    bass::AdvanceClock(0);
    EXPECT_EQ(log.calls, 0);
}

TEST_F(StreamTest, VolumeFollowsTheStreamIntoTheMixer)
{
    const bass::HSTREAM stream = Create(File(test::OggVorbisBytes(test::Tone(300), 2, 44100)));
    bass::BASS_ChannelSetAttribute(stream, bass::BASS_ATTRIB_VOL, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    bass::BASS_ChannelPlay(stream, bass::TRUE);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    bass::BASS_ChannelSlideAttribute(stream, bass::BASS_ATTRIB_VOL, 0.75f, 100);
    bass::AdvanceClock(50);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    bass::AdvanceClock(50);
    EXPECT_EQ(Mix_VolumeMusic(-1), 96);
}

TEST_F(StreamTest, AFileThatCannotBeStreamedMakesNoStreamAndIsNotClosed)
{
    const std::string ogg = test::OggVorbisBytes(test::Tone(100), 2, 44100);
    const std::string wav = test::WavBytes(test::Tone(100), 2, 44100);
    const struct
    {
        const char* name;
        std::string bytes;
        bool seekFails;
    } cases[] = {
        {"text", "No music in here, none at all.", false},
        {"an empty file", "", false},
        {"a file that cannot seek", ogg, true},
        {"an Ogg Vorbis file cut after its first page", ogg.substr(0, 60), false},
        {"a WAV of 0 channels", wav.substr(0, 22) + test::U16(0) + wav.substr(24), false},
        {"a WAV whose data chunk claims 4 GiB", wav.substr(0, 40) + test::U32(0xFFFFFFFF) + wav.substr(44), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::MemoryFile& file = File(c.bytes);
        file.seekFails = c.seekFails;
        EXPECT_EQ(Create(file), 0u);
        EXPECT_EQ(file.closes, 0);
    }
}

TEST_F(StreamTest, RefusesBadArguments)
{
    test::MemoryFile& file = File(test::OggVorbisBytes(test::Tone(100), 2, 44100));
    bass::BASS_FILEPROCS noRead = test::MemoryFile::kProcs;
    noRead.read = nullptr;
    EXPECT_EQ(bass::BASS_StreamCreateFileUser(0, 0, &test::MemoryFile::kProcs, &file), 0u);
    EXPECT_EQ(bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 1, &test::MemoryFile::kProcs, &file), 0u);
    EXPECT_EQ(bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 0, nullptr, &file), 0u);
    EXPECT_EQ(bass::BASS_StreamCreateFileUser(bass::STREAMFILE_BUFFER, 0, &noRead, &file), 0u);
    const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(20), 2, 44100));
    EXPECT_EQ(bass::BASS_StreamFree(bass::BASS_SampleGetChannel(sample, bass::TRUE)), bass::FALSE);
}

TEST_F(StreamTest, ShuttingDownClosesTheStreamsFiles)
{
    test::MemoryFile& file = File(test::OggVorbisBytes(test::Tone(300), 2, 44100));
    const bass::HSTREAM stream = Create(file);
    bass::BASS_ChannelPlay(stream, bass::TRUE);
    bass::ShutDown();
    EXPECT_EQ(file.closes, 1);
    EXPECT_EQ(bass::BASS_StreamFree(stream), bass::FALSE);
}

} // namespace
