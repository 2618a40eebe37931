#include "Platform/Bass/Bass.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Platform/Bass/BassFixture.h"
#include "Tests/Support/AudioFiles.h"

#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace
{

constexpr float kMixerStep = 1.0f / 128.0f;

class ChannelTest : public test::BassFixture
{
protected:
    /// A channel of a sample lasting milliseconds.
    bass::HCHANNEL Channel(int milliseconds)
    {
        const bass::HSAMPLE sample = Load(test::WavBytes(test::Tone(milliseconds), 2, 44100), 4);
        return bass::BASS_SampleGetChannel(sample, bass::TRUE);
    }
};

TEST_F(ChannelTest, PlaysToItsEndThenSyncsOnTheLibrarysThread)
{
    const bass::HCHANNEL channel = Channel(60);
    test::SyncLog log;
    ASSERT_NE(bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log), 0u);
    ASSERT_EQ(bass::BASS_ChannelPlay(channel, bass::TRUE), bass::TRUE);
    EXPECT_EQ(bass::BASS_ChannelIsActive(channel), bass::BASS_ACTIVE_PLAYING);

    ASSERT_TRUE(WaitUntil([&] { return log.calls == 1; }));
    EXPECT_EQ(bass::BASS_ChannelIsActive(channel), bass::BASS_ACTIVE_STOPPED);
    EXPECT_EQ(log.lastChannel, channel);
    EXPECT_EQ(log.lastData, 0u);
    EXPECT_FALSE(log.onTestThread);
    bass::AdvanceClock(0);
    EXPECT_EQ(log.calls, 1);
}

TEST_F(ChannelTest, PlayingAgainRestartsTheOneChannel)
{
    const bass::HCHANNEL channel = Channel(300);
    test::SyncLog log;
    bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log);
    ASSERT_EQ(bass::BASS_ChannelPlay(channel, bass::TRUE), bass::TRUE);
    ASSERT_EQ(bass::BASS_ChannelPlay(channel, bass::TRUE), bass::TRUE);
    ASSERT_EQ(bass::BASS_ChannelPlay(channel, bass::FALSE), bass::TRUE);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(bass::BASS_ChannelIsActive(channel), bass::BASS_ACTIVE_PLAYING);
    bass::AdvanceClock(0);
    EXPECT_EQ(log.calls, 0);
}

TEST_F(ChannelTest, StoppingFiresNoEndSync)
{
    const bass::HSTREAM channel = Channel(300);
    test::SyncLog log;
    bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_END | bass::BASS_SYNC_MIXTIME, 0, &test::SyncLog::Record, &log);
    bass::BASS_ChannelPlay(channel, bass::TRUE);
    EXPECT_EQ(bass::BASS_ChannelStop(channel), bass::TRUE);
    EXPECT_EQ(Mix_Playing(-1), 0);
    bass::AdvanceClock(0);
    EXPECT_EQ(log.calls, 0);
}

TEST_F(ChannelTest, VolumeReachesTheMixerClamped)
{
    const bass::HCHANNEL channel = Channel(20);
    const struct
    {
        float set;
        float mixer;
    } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.25f, 0.0f}, {0.3f, 38.0f / 128.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.set);
        ASSERT_EQ(bass::BASS_ChannelSetAttribute(channel, bass::BASS_ATTRIB_VOL, c.set), bass::TRUE);
        EXPECT_FLOAT_EQ(bass::GetMixerVolume(channel), c.mixer);
    }
    EXPECT_EQ(bass::BASS_ChannelSetAttribute(channel, 1, 0.5f), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelSetAttribute(channel, bass::BASS_ATTRIB_VOL, std::nanf("")), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelSetAttribute(12345, bass::BASS_ATTRIB_VOL, 0.5f), bass::FALSE);
}

TEST_F(ChannelTest, SlideStepsWithTheClockAndSyncsOnceAtItsTarget)
{
    const bass::HCHANNEL channel = Channel(20);
    test::SyncLog log;
    ASSERT_NE(bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, &test::SyncLog::Record, &log), 0u);
    ASSERT_EQ(bass::BASS_ChannelSlideAttribute(channel, bass::BASS_ATTRIB_VOL, 0.0f, 1000), bass::TRUE);
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (int step = 0; step < 4; ++step)
    {
        bass::AdvanceClock(250);
        EXPECT_NEAR(bass::GetMixerVolume(channel), expected[step], kMixerStep) << "step " << step;
        EXPECT_EQ(log.calls, step == 3 ? 1 : 0) << "step " << step;
    }
    EXPECT_EQ(log.lastData, bass::BASS_ATTRIB_VOL);
    EXPECT_FALSE(log.onTestThread);
    bass::AdvanceClock(1000);
    EXPECT_EQ(log.calls, 1);
}

TEST_F(ChannelTest, SettingTheVolumeEndsTheSlideWithoutItsSync)
{
    const bass::HCHANNEL channel = Channel(20);
    test::SyncLog log;
    bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, &test::SyncLog::Record, &log);
    bass::BASS_ChannelSlideAttribute(channel, bass::BASS_ATTRIB_VOL, 0.0f, 1000);
    bass::AdvanceClock(500);
    bass::BASS_ChannelSetAttribute(channel, bass::BASS_ATTRIB_VOL, 0.8f);
    bass::AdvanceClock(1000);
    EXPECT_NEAR(bass::GetMixerVolume(channel), 0.8f, kMixerStep);
    EXPECT_EQ(log.calls, 0);
}

TEST_F(ChannelTest, ARemovedSyncIsNotCalled)
{
    const bass::HCHANNEL channel = Channel(20);
    test::SyncLog kept;
    test::SyncLog removed;
    bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, &test::SyncLog::Record, &kept);
    const bass::HSYNC sync =
        bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, &test::SyncLog::Record, &removed);
    EXPECT_EQ(bass::BASS_ChannelRemoveSync(channel, sync), bass::TRUE);
    EXPECT_EQ(bass::BASS_ChannelRemoveSync(channel, sync), bass::FALSE);
    bass::BASS_ChannelSlideAttribute(channel, bass::BASS_ATTRIB_VOL, 0.5f, 0);
    bass::AdvanceClock(0);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(removed.calls, 0);
}

TEST_F(ChannelTest, RemovingASyncWaitsForItsRunningProcedure)
{
    struct Slow
    {
        std::atomic<bool> entered{false};
        std::atomic<bool> left{false};
    } slow;
    const auto procedure = [](bass::HSYNC, bass::DWORD, bass::DWORD, void* user)
    {
        auto* state = static_cast<Slow*>(user);
        state->entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state->left = true;
    };
    const bass::HCHANNEL channel = Channel(20);
    const bass::HSYNC sync = bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, procedure, &slow);
    bass::BASS_ChannelSlideAttribute(channel, bass::BASS_ATTRIB_VOL, 0.5f, 0);
    std::thread stepper([] { bass::AdvanceClock(0); });
    ASSERT_TRUE(WaitUntil([&] { return slow.entered.load(); }));
    EXPECT_EQ(bass::BASS_ChannelRemoveSync(channel, sync), bass::TRUE);
    EXPECT_TRUE(slow.left);
    stepper.join();
}

TEST_F(ChannelTest, ASyncProcedureMayCallTheLibrary)
{
    const bass::HCHANNEL channel = Channel(20);
    const auto procedure = [](bass::HSYNC, bass::DWORD channel, bass::DWORD, void*)
    {
        bass::BASS_ChannelSetAttribute(channel, bass::BASS_ATTRIB_VOL, 0.25f);
        bass::BASS_ChannelStop(channel);
    };
    bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_SLIDE, 0, procedure, nullptr);
    bass::BASS_ChannelSlideAttribute(channel, bass::BASS_ATTRIB_VOL, 0.5f, 10);
    bass::AdvanceClock(10);
    // The procedure stopped, and so freed, the channel.
    EXPECT_EQ(bass::GetMixerVolume(channel), -1.0f);
}

TEST_F(ChannelTest, RefusesUnknownSyncsAndHandles)
{
    const bass::HCHANNEL channel = Channel(20);
    test::SyncLog log;
    EXPECT_EQ(bass::BASS_ChannelSetSync(channel, 3, 0, &test::SyncLog::Record, &log), 0u);
    EXPECT_EQ(bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_END, 0, nullptr, &log), 0u);
    EXPECT_EQ(bass::BASS_ChannelSetSync(12345, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log), 0u);
    const bass::HSYNC sync = bass::BASS_ChannelSetSync(channel, bass::BASS_SYNC_END, 0, &test::SyncLog::Record, &log);
    EXPECT_EQ(bass::BASS_ChannelRemoveSync(channel + 1000, sync), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelPlay(12345, bass::TRUE), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelStop(12345), bass::FALSE);
    EXPECT_EQ(bass::BASS_ChannelIsActive(12345), bass::BASS_ACTIVE_STOPPED);
    EXPECT_EQ(bass::BASS_ChannelSlideAttribute(12345, bass::BASS_ATTRIB_VOL, 0.0f, 10), bass::FALSE);
}

} // namespace
