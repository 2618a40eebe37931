#include "Core/Sound/SoundEffects.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/ResourceSound.h"
#include "Core/Sound/Sound.h"
#include "Core/Sound/SoundSystem.h"
#include "Tests/Core/Sound/SoundFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace std::string_literals;

class SoundEffectsTest : public test::SoundFixture
{
protected:
    void TearDown() override
    {
        mEffects.DeleteSounds();
        SoundFixture::TearDown();
    }

    /// Writes "data/sounds.ini" and reads it.
    void LoadIni(const std::string& text)
    {
        mFolder.WriteFile("data/sounds.ini", text);
        mEffects.LoadIni();
    }

    /// The sound resources in the resource manager.
    static std::size_t SoundResources()
    {
        return resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceSound>().size();
    }

    SoundEffects mEffects;
};

using Volumes = std::vector<float>;

TEST_F(SoundEffectsTest, ReadsTheIniIntoNamesAndFiles)
{
    // clang-format off
    const struct
    {
        const char* name;
        std::string text;
        SoundEffects::NameMap names;
    } cases[] = {
        {"plain lines", "button_click = click.ogg\nbutton_over=over.ogg\n",
         {{L"button_click", L"click.ogg"}, {L"button_over", L"over.ogg"}}},
        {"spaces and carriage returns removed", "  button click = my click.ogg \r\n", {{L"buttonclick", L"myclick.ogg"}}},
        {"a comment after spaces", "   #old = x.ogg\nnew = y.ogg", {{L"new", L"y.ogg"}}},
        {"text after a second = ignored", "a = b = c", {{L"a", L"b"}}},
        {"tabs around the parts trimmed", "\tname\t=\tfile.wav\t\n", {{L"name", L"file.wav"}}},
        {"a line without =", "lonely\n", {{L"lonely", L""}}},
        {"an empty name", "= orphan.ogg", {{L"", L"orphan.ogg"}}},
        {"a file without extension", "chip = chip_fall", {{L"chip", L"chip_fall"}}},
        {"a name listed twice keeps its last line", "a = 1.ogg\nb = 2.ogg\na = 3.ogg", {{L"a", L"3.ogg"}, {L"b", L"2.ogg"}}},
        {"a byte-order mark", "\xEF\xBB\xBF" "first = f.ogg", {{L"first", L"f.ogg"}}},
        {"blank lines of either ending", "a = 1.ogg\r\n\r\n   \n\r\nb = 2.ogg\r\n", {{L"a", L"1.ogg"}, {L"b", L"2.ogg"}}},
        {"UTF-8 names", "\xD0\xB7\xD0\xB2\xD1\x83\xD0\xBA = \xC3\xA9t\xC3\xA9.ogg", {{L"\u0437\u0432\u0443\u043A", L"\u00E9t\u00E9.ogg"}}},
        {"an empty file", "", {}},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SoundEffects effects;
        mFolder.WriteFile("data/sounds.ini", c.text);
        effects.LoadIni();
        EXPECT_EQ(effects.GetNames(), c.names);
    }
}

TEST_F(SoundEffectsTest, AMissingIniIsLoggedAndLeavesNoNames)
{
    mEffects.LoadIni();
    EXPECT_TRUE(LogMentions(L"data/sounds.ini"));
    EXPECT_TRUE(mEffects.GetNames().empty());
}

TEST_F(SoundEffectsTest, LookingANameUpAddsNothing)
{
    LoadIni("button_click = click.ogg");
    EXPECT_EQ(mEffects.GetFileName(L"button_click"), L"click.ogg");
    EXPECT_EQ(mEffects.GetFileName(L"unknown"), L"");
    EXPECT_EQ(mEffects.GetNames().size(), 1u);
}

TEST_F(SoundEffectsTest, PlaysByLogicalNameAtTheEffectsVolumeOnOneChannelPerFile)
{
    WriteWav("data/sound/click.wav", 2000);
    WriteOgg("data/sound/over.ogg", 2000);
    LoadIni("button_click = click\nbutton_over = over\nalso_click = click");
    SoundSystem::Instance()->SetSoundVolume(0.5f);

    Sound* click = mEffects.Play(L"button_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.5f}));
    // Again, and under another name of the same file: the one channel restarts.
    EXPECT_EQ(mEffects.Play(L"button_click"), click);
    EXPECT_EQ(mEffects.Play(L"also_click"), click);
    EXPECT_EQ(PlayingChannelVolumes().size(), 1u);
    EXPECT_EQ(SoundResources(), 1u);

    EXPECT_NE(mEffects.Play(L"button_over"), nullptr);
    EXPECT_EQ(PlayingChannelVolumes().size(), 2u);
    EXPECT_EQ(SoundResources(), 2u);
}

TEST_F(SoundEffectsTest, AnUnlistedNamePlaysNothingAndMakesNothing)
{
    WriteWav("data/sound/click.wav", 200);
    LoadIni("button_click = click.wav");
    EXPECT_EQ(mEffects.Play(L"click"), nullptr);
    mEffects.PlayAsIs(L"click");
    mEffects.PlayThrottled(L"click", 0.1f);
    EXPECT_TRUE(PlayingChannelVolumes().empty());
    EXPECT_EQ(SoundResources(), 0u);
}

TEST_F(SoundEffectsTest, PlayAsIsKeepsTheChannelsVolume)
{
    WriteWav("data/sound/reel.wav", 2000);
    LoadIni("shuffle_end = reel.wav");
    SoundSystem::Instance()->SetSoundVolume(0.5f);
    mEffects.Play(L"shuffle_end");
    SoundSystem::Instance()->SetSoundVolume(0.25f);
    mEffects.PlayAsIs(L"shuffle_end");
    EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.5f}));
    mEffects.Play(L"shuffle_end");
    EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.25f}));
}

TEST_F(SoundEffectsTest, ThrottledRepeatsWithinTheIntervalAreDropped)
{
    WriteWav("data/sound/fall.wav", 3000);
    LoadIni("game_chip_fall_red = fall.wav");
    const struct
    {
        const char* name;
        float first;  // clock of the first play
        float second; // clock of the second
        float interval;
        bool plays; // whether the second plays
    } cases[] = {
        {"within the interval", 5.0f, 5.05f, 0.1f, false},
        {"after the interval", 5.0f, 5.25f, 0.1f, true},
        {"exactly the interval back", 5.0f, 5.25f, 0.25f, true},
        {"across the rebase after 100 s", 99.98f, 100.03f, 0.1f, false},
        {"after the interval across the rebase", 99.9f, 100.125f, 0.2f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SoundEffects effects;
        effects.LoadIni();
        effects.Update(c.first);
        SoundSystem::Instance()->SetSoundVolume(0.5f);
        effects.PlayThrottled(L"game_chip_fall_red", c.interval);
        EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.5f}));
        // A play shows as the channel taking the new effects volume.
        effects.Update(c.second - c.first);
        SoundSystem::Instance()->SetSoundVolume(0.25f);
        effects.PlayThrottled(L"game_chip_fall_red", c.interval);
        EXPECT_EQ(PlayingChannelVolumes(), Volumes({c.plays ? 0.25f : 0.5f}));
        effects.DeleteSounds();
    }
}

TEST_F(SoundEffectsTest, TheRebaseKeepsLastPlaysApartFromTheClock)
{
    WriteWav("data/sound/fall.wav", 3000);
    LoadIni("fall = fall.wav");
    mEffects.Update(99.98f);
    SoundSystem::Instance()->SetSoundVolume(0.5f);
    mEffects.PlayThrottled(L"fall", 0.1f);
    mEffects.Update(0.05f);
    SoundSystem::Instance()->SetSoundVolume(0.25f);
    mEffects.PlayThrottled(L"fall", 0.1f);
    EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.5f}));
    mEffects.Update(0.0625f);
    mEffects.PlayThrottled(L"fall", 0.1f);
    EXPECT_EQ(PlayingChannelVolumes(), Volumes({0.25f}));
}

TEST_F(SoundEffectsTest, MissingAndRefusedFilesAreLoggedAndStaySilent)
{
    mFolder.WriteFile("data/sound/bad.wav", "RIFF\x10\0\0\0WAVEfmt nothing more"s);
    LoadIni("gone = gone.ogg\nbad = bad.wav");
    EXPECT_NE(mEffects.Play(L"gone"), nullptr);
    EXPECT_TRUE(LogMentions(L"data/sound/gone.ogg"));
    EXPECT_NE(mEffects.Play(L"bad"), nullptr);
    EXPECT_TRUE(LogMentions(L"data/sound/bad.wav"));
    mEffects.PlayThrottled(L"bad", 0.1f);
    EXPECT_TRUE(PlayingChannelVolumes().empty());
}

TEST_F(SoundEffectsTest, LoadAllMakesEveryListedFileOnceAndPlaysNothing)
{
    WriteWav("data/sound/click.wav", 200);
    WriteOgg("data/sound/over.ogg", 200);
    LoadIni("button_click = click\nalso_click = click\nbutton_over = over.ogg\ngone = gone.ogg");
    mEffects.LoadAll();
    EXPECT_EQ(SoundResources(), 3u);
    EXPECT_TRUE(LogMentions(L"data/sound/gone.ogg"));
    EXPECT_TRUE(PlayingChannelVolumes().empty());
    // A play uses the sound made ahead.
    EXPECT_NE(mEffects.Play(L"also_click"), nullptr);
    EXPECT_EQ(SoundResources(), 3u);
}

TEST_F(SoundEffectsTest, DeleteSoundsStopsThemAndReleasesTheirSamples)
{
    WriteWav("data/sound/click.wav", 2000);
    LoadIni("click = click.wav");
    mEffects.Play(L"click");
    mEffects.DeleteSounds();
    EXPECT_TRUE(PlayingChannelVolumes().empty());
    EXPECT_EQ(SoundResources(), 0u);
    // A later play makes the sound afresh.
    EXPECT_NE(mEffects.Play(L"click"), nullptr);
    EXPECT_EQ(PlayingChannelVolumes().size(), 1u);
}

} // namespace
