#include "Tools/DataGen/SoundModule.h"

#include "Tools/DataGen/AudioBuffer.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/Dsp.h"
#include "Tools/DataGen/OggWriter.h"

#include <functional>
#include <map>

namespace datagen
{

namespace
{

using dsp::Signal;
using dsp::Wave;

/// A mono buffer of seconds.
AudioBuffer Mono(double seconds)
{
    return AudioBuffer(1, dsp::Frames(seconds));
}

/// Mixes signal into buffer at seconds.
void Put(AudioBuffer& buffer, const Signal& signal, double at, float gain)
{
    buffer.Mix(signal, dsp::Frames(at), gain);
}

/// A soft tick: a short sine drop with a noise click.
AudioBuffer Hover()
{
    AudioBuffer out = Mono(0.09);
    Signal tone = dsp::Tone(0.08, 2100, 1500, Wave::Sine);
    dsp::Percussive(tone, 0.002, 0.018);
    Put(out, tone, 0, 0.6f);
    return out;
}

/// A rounded wooden click with a little pop under it.
AudioBuffer Click()
{
    AudioBuffer out = Mono(0.14);
    Signal body = dsp::Fm(0.12, 620, 1.5, 2.5, 0.02);
    dsp::Percussive(body, 0.001, 0.03);
    Signal snap = dsp::Noise(0.02, 11);
    dsp::BandPass(snap, 3500, 2500, 3.0);
    dsp::Percussive(snap, 0.0005, 0.005);
    Put(out, body, 0, 0.7f);
    Put(out, snap, 0, 0.8f);
    return out;
}

/// A bell-like note of FM at a MIDI note.
Signal Bell(double note, double seconds, double decay)
{
    Signal bell = dsp::Fm(seconds, dsp::NoteHz(note), 3.5, 2.2, decay * 0.4);
    dsp::Percussive(bell, 0.003, decay);
    return bell;
}

/// A rising arpeggio of four bell notes.
AudioBuffer Upgrade()
{
    AudioBuffer out = Mono(0.75);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Put(out, Bell(notes[i], 0.75 - 0.07 * i, 0.18), 0.07 * i, 0.35f);
    return out;
}

/// A bubbly blip at hz.
AudioBuffer Blip(double hz, double seconds)
{
    AudioBuffer out = Mono(seconds + 0.02);
    Signal tone = dsp::Tone(seconds, hz, hz * 1.6, Wave::Triangle);
    dsp::Percussive(tone, 0.003, seconds * 0.3);
    dsp::LowPass(tone, 6000, 3000);
    Put(out, tone, 0, 0.7f);
    return out;
}

/// A bubble pop: a sine shooting upwards, very short.
AudioBuffer Pop()
{
    AudioBuffer out = Mono(0.13);
    Signal tone = dsp::Tone(0.1, 380, 1300, Wave::Sine);
    dsp::Percussive(tone, 0.002, 0.035);
    Signal air = dsp::Noise(0.03, 5);
    dsp::BandPass(air, 2400, 1800, 2.0);
    dsp::Percussive(air, 0.001, 0.008);
    Put(out, tone, 0, 0.7f);
    Put(out, air, 0, 0.5f);
    return out;
}

/// A chip landing: a soft wooden tap at a pitch of its own per colour.
AudioBuffer Fall(double hz)
{
    AudioBuffer out = Mono(0.16);
    Signal tap = dsp::Fm(0.15, hz, 2.01, 1.6, 0.015);
    dsp::Percussive(tap, 0.001, 0.04);
    Signal thump = dsp::Tone(0.1, hz * 0.5, hz * 0.35, Wave::Sine);
    dsp::Percussive(thump, 0.001, 0.03);
    Put(out, tap, 0, 0.45f);
    Put(out, thump, 0, 0.4f);
    return out;
}

/// A bonus chip landing: a tap and a sparkle.
AudioBuffer FallBonus()
{
    AudioBuffer out = Fall(330);
    for (int i = 0; i < 3; ++i)
        Put(out, Bell(91 + 3 * i, 0.1, 0.03), 0.02 + 0.025 * i, 0.18f);
    return out;
}

/// An explosion: a low thump and a burst of noise whose brightness falls away.
AudioBuffer Explosion(double seconds, std::uint32_t seed)
{
    AudioBuffer out = Mono(seconds);
    Signal thump = dsp::Tone(seconds * 0.6, 110, 38, Wave::Sine);
    dsp::Percussive(thump, 0.002, seconds * 0.18);
    Signal blast = dsp::Noise(seconds, seed);
    dsp::LowPass(blast, 5000, 180);
    dsp::Percussive(blast, 0.004, seconds * 0.22);
    Signal crackle = dsp::Noise(seconds * 0.5, seed + 1);
    dsp::HighPass(crackle, 2500);
    dsp::Percussive(crackle, 0.001, seconds * 0.08);
    Put(out, thump, 0, 0.9f);
    Put(out, blast, 0, 1.4f);
    Put(out, crackle, 0.01, 0.35f);
    dsp::Saturate(out.Samples(), 1.6);
    return out;
}

/// An electric zap: a buzzing saw sweeping down, with crackles.
AudioBuffer Zap(double seconds, std::uint32_t seed)
{
    AudioBuffer out = Mono(seconds);
    Signal buzz = dsp::Tone(seconds, 1400, 160, Wave::Saw);
    Signal wobble = dsp::Tone(seconds, 55, 40, Wave::Square);
    for (std::size_t i = 0; i < buzz.size(); ++i)
        buzz[i] *= 0.6f + 0.4f * wobble[i];
    dsp::BandPass(buzz, 3000, 600, 2.5);
    dsp::Percussive(buzz, 0.002, seconds * 0.3);
    Signal crackle = dsp::Noise(seconds, seed);
    dsp::HighPass(crackle, 3000);
    Signal gate = dsp::Tone(seconds, 31, 17, Wave::Square);
    for (std::size_t i = 0; i < crackle.size(); ++i)
        crackle[i] *= gate[i] > 0.0f ? 1.0f : 0.15f;
    dsp::Percussive(crackle, 0.001, seconds * 0.25);
    Put(out, buzz, 0, 1.2f);
    Put(out, crackle, 0, 0.4f);
    return out;
}

/// Two bell notes, a fifth apart: a quest is done.
AudioBuffer QuestDone()
{
    AudioBuffer out = Mono(1.1);
    Put(out, Bell(79, 1.0, 0.3), 0, 0.4f);
    Put(out, Bell(86, 0.95, 0.35), 0.12, 0.4f);
    Put(out, Bell(91, 0.8, 0.3), 0.24, 0.25f);
    return out;
}

/// The reels whirring: ticks speeding up over a rising hum.
AudioBuffer Reels()
{
    AudioBuffer out = Mono(0.9);
    Signal hum = dsp::Tone(0.85, 90, 260, Wave::Saw);
    dsp::LowPass(hum, 400, 1200);
    dsp::Adsr(hum, 0.08, 0.3, 0.7, 0.08, 0.75);
    Put(out, hum, 0, 0.35f);
    double at = 0.0, gap = 0.09;
    for (int i = 0; at < 0.8; ++i)
    {
        Signal tick = dsp::Fm(0.03, 1800 + 40 * (i % 3), 1.41, 2.0, 0.005);
        dsp::Percussive(tick, 0.0005, 0.006);
        Put(out, tick, at, 0.35f);
        at += gap;
        gap = std::max(0.035, gap * 0.9);
    }
    return out;
}

/// A reel stopping: a clunk and a bright ding.
AudioBuffer ReelStop()
{
    AudioBuffer out = Mono(0.5);
    Signal clunk = dsp::Fm(0.08, 160, 1.7, 3.0, 0.01);
    dsp::Percussive(clunk, 0.001, 0.02);
    Put(out, clunk, 0, 0.7f);
    Put(out, Bell(88, 0.45, 0.12), 0.03, 0.35f);
    return out;
}

/// The logical names and their files (several names share a file).
const std::vector<std::pair<std::string, std::string>> kNames = {
    {"button_over", "hover.ogg"},
    {"button_click", "click.ogg"},
    {"upgrade_increase", "upgrade.ogg"},
    {"game_chip_select", "select.ogg"},
    {"game_chip_collect", "collect.ogg"},
    {"game_chip_fall_red", "fall_red.ogg"},
    {"game_chip_fall_blue", "fall_blue.ogg"},
    {"game_chip_fall_green", "fall_green.ogg"},
    {"game_chip_fall_yellow", "fall_yellow.ogg"},
    {"game_chip_fall_bonus", "fall_bonus.ogg"},
    {"game_bonus_bomb", "bomb.ogg"},
    {"game_bonus_chained_bomb", "bomb_chain.ogg"},
    {"game_bonus_lightning", "zap.ogg"},
    {"game_bonus_chained_lightning", "zap_chain.ogg"},
    {"game_quest_done", "quest.ogg"},
    {"shuffle_start", "reels.ogg"},
    {"shuffle_end", "reel_stop.ogg"},
};

/// The recipe of every file.
const std::map<std::string, std::function<AudioBuffer()>>& Recipes()
{
    static const std::map<std::string, std::function<AudioBuffer()>> recipes = {
        {"hover.ogg", Hover},
        {"click.ogg", Click},
        {"upgrade.ogg", Upgrade},
        {"select.ogg", [] { return Blip(880, 0.07); }},
        {"collect.ogg", Pop},
        {"fall_red.ogg", [] { return Fall(392); }},
        {"fall_blue.ogg", [] { return Fall(440); }},
        {"fall_green.ogg", [] { return Fall(494); }},
        {"fall_yellow.ogg", [] { return Fall(523); }},
        {"fall_bonus.ogg", FallBonus},
        {"bomb.ogg", [] { return Explosion(1.1, 21); }},
        {"bomb_chain.ogg", [] { return Explosion(0.6, 37); }},
        {"zap.ogg", [] { return Zap(0.6, 43); }},
        {"zap_chain.ogg", [] { return Zap(0.35, 59); }},
        {"quest.ogg", QuestDone},
        {"reels.ogg", Reels},
        {"reel_stop.ogg", ReelStop},
    };
    return recipes;
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& SoundModule::Names()
{
    return kNames;
}

bool SoundModule::Make(DataSet& set)
{
    std::string ini = "# Sound effects: logical name = file under data/sound/\n";
    for (const auto& [name, file] : kNames)
        ini += name + " = " + file + "\n";
    if (!set.Write("data/sounds.ini", ini))
        return false;
    const OggWriter writer(0.4f);
    for (const auto& [file, recipe] : Recipes())
    {
        AudioBuffer buffer = recipe();
        buffer.Normalize(0.7f);
        buffer.FadeEdges(dsp::Frames(0.001), dsp::Frames(0.01));
        const std::string bytes = writer.Encode(buffer);
        if (bytes.empty())
            return set.Fail("data/sound/" + file, "the encoder refused it");
        if (!set.Write("data/sound/" + file, bytes))
            return false;
    }
    return true;
}

} // namespace datagen
