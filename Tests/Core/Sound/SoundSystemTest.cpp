#include "Core/Sound/SoundSystem.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Sound/Sound.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Core/Sound/SoundFixture.h"
#include "Tests/Support/PackBytes.h"

#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr float kMixerStep = 1.0f / 128.0f;

const std::string kA = "data/music/a.wav";
const std::string kB = "data/music/b.wav";
const std::string kC = "data/music/c.wav";

class SoundSystemTest : public test::SoundFixture
{
protected:
    /// Three tracks long enough to outlast a test that does not wait for their ends.
    void WriteLongTracks() const
    {
        for (const std::string& track : {kA, kB, kC})
            WriteWav(track, 4000);
    }

    static SoundSystem* Sounds() { return SoundSystem::Instance(); }

    /// Moves the audio library's clock by milliseconds, then lets the sound system act.
    static void Advance(int milliseconds)
    {
        bass::AdvanceClock(static_cast<bass::DWORD>(milliseconds));
        Sounds()->Update();
    }
};

TEST_F(SoundSystemTest, APlaylistAdvancesAtEachTracksEndAndRepeats)
{
    const std::vector<std::string> tracks = {"data/music/1.ogg", "data/music/2.ogg", "data/music/3.ogg"};
    for (const std::string& track : tracks)
        WriteOgg(track, 120);
    Sounds()->SetPlaylist(tracks);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), tracks[0]);
    EXPECT_EQ(Sounds()->GetNextTrack(), tracks[1]);

    const bass::DWORD starts = bass::GetStreamStartCount();
    ASSERT_TRUE(WaitForTrack(tracks[1]));
    EXPECT_EQ(Sounds()->GetNextTrack(), tracks[2]);
    ASSERT_TRUE(WaitForTrack(tracks[2]));
    EXPECT_EQ(Sounds()->GetNextTrack(), tracks[0]);
    ASSERT_TRUE(WaitForTrack(tracks[0]));
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 3);
}

TEST_F(SoundSystemTest, ASingleTrackPlaylistRepeatsItsTrack)
{
    WriteOgg("data/music/loop.ogg", 100);
    Sounds()->SetPlaylist({"data/music/loop.ogg"});
    const bass::DWORD starts = bass::GetStreamStartCount();
    ASSERT_TRUE(WaitUntil([starts] { return bass::GetStreamStartCount() == starts + 1; }));
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "data/music/loop.ogg");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, AChangeOfTrackFadesOverASecondThenStartsTheNewTrackOnce)
{
    WriteLongTracks();
    Sounds()->SetMusicVolume(0.8f);
    Sounds()->PlayMusic(kA);
    EXPECT_NEAR(MixerMusicVolume(), 0.8f, kMixerStep);
    const bass::DWORD starts = bass::GetStreamStartCount();

    Sounds()->PlayMusic(kB);
    const float fading[] = {0.6f, 0.4f, 0.2f};
    for (const float volume : fading)
    {
        Advance(250);
        EXPECT_NEAR(MixerMusicVolume(), volume, kMixerStep);
        EXPECT_EQ(Sounds()->GetCurrentTrack(), kA);
    }
    EXPECT_EQ(bass::GetStreamStartCount(), starts);

    // The fade's end reaches the sound system on its next update, not on the library's thread.
    bass::AdvanceClock(250);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kA);
    Sounds()->Update();
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kB);
    EXPECT_NEAR(MixerMusicVolume(), 0.8f, kMixerStep);
    Advance(2000);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kB);
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, TwoChangesWithinTheFadeStartOnlyTheLastTrack)
{
    WriteLongTracks();
    Sounds()->PlayMusic(kA);
    const bass::DWORD starts = bass::GetStreamStartCount();
    Sounds()->PlayMusic(kB);
    Advance(300);
    Sounds()->PlayMusic(kC);
    EXPECT_EQ(Sounds()->GetNextTrack(), kC);
    Advance(700);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kC);
    Advance(2000);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kC);
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, ReturningToTheCurrentTrackWithinTheFadeKeepsIt)
{
    WriteLongTracks();
    Sounds()->SetPlaylist({kA, kC});
    const bass::DWORD starts = bass::GetStreamStartCount();
    Sounds()->PlayMusic(kB);
    Advance(500);
    EXPECT_NEAR(MixerMusicVolume(), 0.5f, kMixerStep);
    Sounds()->PlayMusic(kA);
    EXPECT_NEAR(MixerMusicVolume(), 1.0f, kMixerStep);
    EXPECT_EQ(Sounds()->GetNextTrack(), kC);
    Advance(2000);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kA);
    EXPECT_NEAR(MixerMusicVolume(), 1.0f, kMixerStep);
    EXPECT_EQ(bass::GetStreamStartCount(), starts);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, ThePlayingTrackKeepsPlayingAndAnEndedOneStartsAgain)
{
    WriteOgg("data/music/short.ogg", 100);
    Sounds()->PlayMusic("data/music/short.ogg");
    const bass::DWORD starts = bass::GetStreamStartCount();
    Sounds()->PlayMusic("data/music/short.ogg");
    EXPECT_EQ(bass::GetStreamStartCount(), starts);

    // Without a playlist the track plays once and stays current.
    ASSERT_TRUE(WaitUntil([] { return Mix_PlayingMusic() == 0; }));
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "data/music/short.ogg");
    Sounds()->PlayMusic("data/music/short.ogg");
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 1);
}

TEST_F(SoundSystemTest, AnEmptyNameStopsTheMusicAtOnce)
{
    WriteLongTracks();
    Sounds()->PlayMusic(kA);
    Sounds()->PlayMusic("");
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "");
}

TEST_F(SoundSystemTest, AMissingTrackLeavesNoTrackCurrentSoTheLastOnePlaysAgainOnRequest)
{
    WriteLongTracks();
    Sounds()->PlayMusic(kA);
    Sounds()->PlayMusic("data/music/missing.ogg");
    Advance(1000);
    EXPECT_TRUE(LogMentions(L"data/music/missing.ogg"));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "");

    const bass::DWORD starts = bass::GetStreamStartCount();
    Sounds()->PlayMusic(kA);
    EXPECT_EQ(bass::GetStreamStartCount(), starts + 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, ATrackThatCannotBeStreamedIsLoggedAndFreed)
{
    mFolder.WriteFile("data/music/noise.ogg", "OggS but nothing that plays");
    WriteLongTracks();
    Sounds()->PlayMusic("data/music/noise.ogg");
    EXPECT_TRUE(LogMentions(L"data/music/noise.ogg"));
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "");
    Sounds()->PlayMusic(kA);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundSystemTest, ARefusedTrackIsLoggedByNameAndThePlaylistMovesOnToTheNextTrack)
{
    const std::string broken = "data/music/no channels.wav";
    const std::string good = "data/music/good.ogg";
    mFolder.WriteFile(broken, test::WavWithoutChannels());
    WriteOgg(good, 150);
    Sounds()->SetPlaylist({broken, good});
    EXPECT_TRUE(LogMentions(L"data/music/no channels.wav"));
    EXPECT_EQ(Sounds()->GetCurrentTrack(), good);
    EXPECT_EQ(Sounds()->GetNextTrack(), broken);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // At the end of the good track the refused one is passed over again.
    const bass::DWORD starts = bass::GetStreamStartCount();
    ASSERT_TRUE(WaitUntil([starts] { return bass::GetStreamStartCount() == starts + 1; }));
    EXPECT_EQ(Sounds()->GetCurrentTrack(), good);
}

TEST_F(SoundSystemTest, APlaylistOfRefusedTracksTriesEachOnceAndStaysSilent)
{
    mFolder.WriteFile("data/music/a.wav", test::WavWithoutChannels());
    mFolder.WriteFile("data/music/b.ogg", "OggS but nothing that plays");
    Sounds()->SetPlaylist({"data/music/a.wav", "data/music/missing.ogg", "data/music/b.ogg"});
    Sounds()->Update();
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "");
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    for (const wchar_t* track : {L"data/music/a.wav", L"data/music/missing.ogg", L"data/music/b.ogg"})
        EXPECT_EQ(LogCount(track), 1) << track;
    EXPECT_TRUE(LogMentions(L"No track of the playlist can play"));
}

TEST_F(SoundSystemTest, MusicStreamsFromAPack)
{
    mFolder.WriteFile("data.dat", test::PackBytes({{u"music/x.ogg", test::OggTone(150)},
                                                   {u"music/y.ogg", test::OggTone(150)},
                                                   {u"readme.txt", "read while the music plays"}}));
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    Sounds()->SetPlaylist({"data/music/x.ogg", "data/music/y.ogg"});
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "data/music/x.ogg");
    // The main thread reads the pack meanwhile; the music reads through a handle of its own.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(file::ReadTextFile(L"data/readme.txt"), "read while the music plays");
    ASSERT_TRUE(WaitForTrack("data/music/y.ogg"));
    ASSERT_TRUE(WaitForTrack("data/music/x.ogg"));
}

TEST_F(SoundSystemTest, MusicVolumeAppliesAtOnceButLeavesAFadeAlone)
{
    WriteLongTracks();
    Sounds()->PlayMusic(kA);
    Sounds()->SetMusicVolume(0.5f);
    EXPECT_NEAR(MixerMusicVolume(), 0.5f, kMixerStep);
    Sounds()->PlayMusic(kB);
    Sounds()->SetMusicVolume(0.25f);
    Advance(500);
    EXPECT_NEAR(MixerMusicVolume(), 0.25f, kMixerStep);
    Advance(500);
    EXPECT_EQ(Sounds()->GetCurrentTrack(), kB);
    EXPECT_NEAR(MixerMusicVolume(), 0.25f, kMixerStep);
}

TEST_F(SoundSystemTest, PauseAndStartHoldAndResumeAllOutput)
{
    WriteLongTracks();
    Sounds()->PlayMusic(kA);
    Sounds()->Pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    Sounds()->Start();
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(SoundSystemTest, WithoutAnAudioDeviceEverythingIsSilentAfterOneLogLine)
{
    bass::ShutDown();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = driver != nullptr ? driver : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    WriteLongTracks();
    mFolder.WriteFile("data/sound/click.wav", "not even read");

    EXPECT_FALSE(Sounds()->HasOutput());
    Sounds()->SetPlaylist({kA, kB});
    Sounds()->PlayMusic(kC);
    Sounds()->SetMusicVolume(0.5f);
    Sounds()->CreateSound("data/sound/click")->Play();
    Sounds()->Pause();
    Sounds()->Start();
    Sounds()->Update();
    EXPECT_EQ(Sounds()->GetCurrentTrack(), "");
    EXPECT_TRUE(LogMentions(L"No audio output"));
    EXPECT_FALSE(LogMentions(L"data/"));

    if (driver != nullptr)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
