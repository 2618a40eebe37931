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

/// A decoded Ogg Vorbis file (or the decoded windows of one).
struct Decoded
{
    bool valid = false;
    int channels = 0;
    long rate = 0;
    std::int64_t totalFrames = 0;            // the whole file's length
    std::vector<std::vector<float>> samples; // per channel
    std::size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
    double Seconds() const { return rate > 0 ? static_cast<double>(totalFrames) / static_cast<double>(rate) : 0.0; }
};

/// Reads from a string for libvorbisfile, seekably.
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
    static int Seek(void* user, ogg_int64_t offset, int whence)
    {
        auto* source = static_cast<Source*>(user);
        const auto base = whence == SEEK_SET   ? 0
                          : whence == SEEK_CUR ? static_cast<ogg_int64_t>(source->at)
                                               : static_cast<ogg_int64_t>(source->bytes->size());
        if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(source->bytes->size()))
            return -1;
        source->at = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long Tell(void* user) { return static_cast<long>(static_cast<Source*>(user)->at); }
};

/// Decodes the frames of bytes from first on (up to count frames; all when count is 0).
Decoded Decode(const std::string& bytes, std::int64_t first = 0, std::int64_t count = 0)
{
    Decoded decoded;
    Source source{&bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks = {Source::Read, Source::Seek, nullptr, Source::Tell};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    decoded.totalFrames = ov_pcm_total(&file, -1);
    decoded.samples.resize(static_cast<std::size_t>(info->channels));
    decoded.valid = first == 0 || ov_pcm_seek(&file, first) == 0;
    const std::int64_t wanted = count > 0 ? count : decoded.totalFrames;
    while (decoded.valid && static_cast<std::int64_t>(decoded.Frames()) < wanted)
    {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(
            &file, &pcm,
            static_cast<int>(std::min<std::int64_t>(4096, wanted - static_cast<std::int64_t>(decoded.Frames()))),
            &section);
        if (frames == 0)
            break;
        if (frames < 0)
        {
            decoded.valid = false;
            break;
        }
        for (int c = 0; c < decoded.channels; ++c)
            decoded.samples[static_cast<std::size_t>(c)].insert(decoded.samples[static_cast<std::size_t>(c)].end(),
                                                                pcm[c], pcm[c] + frames);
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
        "button_over",           "button_click",
        "upgrade_increase",      "game_chip_select",
        "game_chip_collect",     "game_chip_fall_red",
        "game_chip_fall_blue",   "game_chip_fall_green",
        "game_chip_fall_yellow", "game_chip_fall_bonus",
        "game_bonus_bomb",       "game_bonus_chained_bomb",
        "game_bonus_lightning",  "game_bonus_chained_lightning",
        "game_quest_done",       "shuffle_start",
        "shuffle_end",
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
    constexpr std::int64_t kWindow = 2 * 44100; // two seconds at each end of the loop
    for (const char* track : {"menu.ogg", "game1.ogg", "game2.ogg"})
    {
        SCOPED_TRACE(track);
        const std::string bytes = ReadDisk(std::string("data/music/") + track);
        const Decoded start = Decode(bytes, 0, kWindow);
        ASSERT_TRUE(start.valid);
        EXPECT_EQ(start.channels, 2);
        EXPECT_GE(start.Seconds(), 60.0);
        const Decoded end = Decode(bytes, start.totalFrames - kWindow, kWindow);
        ASSERT_TRUE(end.valid);
        ASSERT_EQ(end.Frames(), static_cast<std::size_t>(kWindow));
        const float peak = std::max(Peak(start), Peak(end));
        EXPECT_TRUE(peak > 0.2f && peak < 0.98f) << peak;
        // From the last frame back to the first the wave moves no more than it usually does
        // between neighbouring frames around the seam: the loop has no step.
        for (int c = 0; c < 2; ++c)
        {
            std::vector<float> steps;
            for (const Decoded* window : {&start, &end})
            {
                const std::vector<float>& channel = window->samples[static_cast<std::size_t>(c)];
                for (std::size_t i = 1; i < channel.size(); ++i)
                    steps.push_back(std::fabs(channel[i] - channel[i - 1]));
            }
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
            const float usual = steps[steps.size() * 999 / 1000];
            const float seam = std::fabs(start.samples[static_cast<std::size_t>(c)].front() -
                                         end.samples[static_cast<std::size_t>(c)].back());
            EXPECT_LE(seam, usual) << "a step at the loop's seam";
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
