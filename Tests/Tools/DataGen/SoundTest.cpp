#include "Core/Sound/Sound.h"
#include "Core/Sound/SoundEffects.h"
#include "Core/Sound/SoundSystem.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Support/TestApplication.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

namespace
{

/// A decoded Ogg Vorbis file.
struct Decoded
{
    bool valid = false;
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> samples; // per channel
    std::size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / static_cast<double>(rate) : 0.0; }
};

/// Reads from a string for libvorbisfile.
struct Source
{
    const std::string* bytes;
    std::size_t at = 0;

    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* user)
    {
        auto* source = static_cast<Source*>(user);
        const std::size_t n = std::min(size * count, source->bytes->size() - source->at);
        std::memcpy(out, source->bytes->data() + source->at, n);
        source->at += n;
        return size == 0 ? 0 : n / size;
    }
};

Decoded Decode(const std::string& bytes)
{
    Decoded decoded;
    Source source{&bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks = {Source::Read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    decoded.samples.resize(static_cast<std::size_t>(info->channels));
    decoded.valid = true;
    for (;;)
    {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0)
        {
            decoded.valid = false;
            break;
        }
        for (int c = 0; c < decoded.channels; ++c)
            decoded.samples[static_cast<std::size_t>(c)].insert(decoded.samples[static_cast<std::size_t>(c)].end(), pcm[c], pcm[c] + frames);
    }
    ov_clear(&file);
    return decoded;
}

float Peak(const Decoded& decoded)
{
    float peak = 0.0f;
    for (const std::vector<float>& channel : decoded.samples)
    {
        for (const float sample : channel)
            peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

/// The logical names of "data/sounds.ini", read by the engine's own rules, as narrow text.
std::map<std::string, std::string> SoundList(const std::string& text)
{
    SoundEffects::NameMap names;
    SoundEffects::ParseIni(text, names);
    std::map<std::string, std::string> narrow;
    for (const auto& [name, file] : names)
        narrow[std::string(name.begin(), name.end())] = std::string(file.begin(), file.end());
    return narrow;
}

class SoundTest : public test::DataFixture
{
protected:
    void TearDown() override
    {
        // The sound system goes first, then the audio library's output.
        test::ResetEngine();
        bass::ShutDown();
    }
};

TEST_F(SoundTest, EveryLogicalSoundIsListedWithAShortCleanFile)
{
    const char* const logical[] = {
        "button_over", "button_click", "upgrade_increase", "game_chip_select", "game_chip_collect",
        "game_chip_fall_red", "game_chip_fall_blue", "game_chip_fall_green", "game_chip_fall_yellow",
        "game_chip_fall_bonus", "game_bonus_bomb", "game_bonus_chained_bomb", "game_bonus_lightning",
        "game_bonus_chained_lightning", "game_quest_done", "shuffle_start", "shuffle_end",
    };
    const std::map<std::string, std::string> names = SoundList(ReadDisk("data/sounds.ini"));
    EXPECT_EQ(names.size(), std::size(logical));
    for (const char* name : logical)
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(names.count(name), 1u);
        const Decoded sound = Decode(ReadDisk("data/sound/" + names.at(name)));
        ASSERT_TRUE(sound.valid) << names.at(name) << " is not Ogg Vorbis";
        EXPECT_EQ(sound.channels, 1);
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_TRUE(sound.Seconds() > 0.05 && sound.Seconds() < 1.5) << sound.Seconds();
        // Loud enough to hear, never clipping, and silent at both ends (no click).
        const float peak = Peak(sound);
        EXPECT_TRUE(peak > 0.3f && peak < 0.98f) << peak;
        EXPECT_LT(std::fabs(sound.samples[0].front()), 0.05f);
        EXPECT_LT(std::fabs(sound.samples[0].back()), 0.05f);
    }
}

TEST_F(SoundTest, MusicTracksAreMinuteLongStereoLoopsWithoutAClick)
{
    for (const char* track : {"menu.ogg", "game1.ogg", "game2.ogg"})
    {
        SCOPED_TRACE(track);
        const Decoded music = Decode(ReadDisk(std::string("data/music/") + track));
        ASSERT_TRUE(music.valid);
        EXPECT_EQ(music.channels, 2);
        EXPECT_GE(music.Seconds(), 60.0);
        const float peak = Peak(music);
        EXPECT_TRUE(peak > 0.4f && peak < 0.98f) << peak;
        // From the last frame back to the first the wave moves no more than it does between
        // neighbouring frames anywhere in the track: the loop has no step.
        for (const std::vector<float>& channel : music.samples)
        {
            std::vector<float> steps;
            for (std::size_t i = 1; i < channel.size(); ++i)
                steps.push_back(std::fabs(channel[i] - channel[i - 1]));
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
            const float usual = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::fabs(channel.front() - channel.back()), usual) << "a step of the loop's seam";
        }
    }
}

TEST_F(SoundTest, EveryEffectAndTrackLoadsThroughTheSoundSystem)
{
    SoundSystem* system = SoundSystem::Instance();
    ASSERT_TRUE(system->HasOutput());
    MarkLog(); // the output's opening
    for (const auto& [name, file] : SoundList(ReadDisk("data/sounds.ini")))
    {
        const std::unique_ptr<Sound> sound = system->CreateSound("data/sound/" + file);
        ASSERT_NE(sound, nullptr) << name;
        sound->Play();
    }
    for (const char* track : {"data/music/menu.ogg", "data/music/game1.ogg", "data/music/game2.ogg"})
    {
        system->PlayMusic("");
        system->PlayMusic(track);
        EXPECT_EQ(system->GetCurrentTrack(), track);
    }
    system->PlayMusic("");
    ExpectCleanLog();
}

} // namespace
