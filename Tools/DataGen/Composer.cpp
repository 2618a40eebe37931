#include "Tools/DataGen/Composer.h"

#include "Tools/DataGen/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen
{

namespace
{

using dsp::Signal;
using dsp::Wave;

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

/// Note start and length in eighths of a two-bar phrase.
struct Step
{
    int start;
    int length;
};

const std::vector<std::vector<Step>> kRhythms = {
    {{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 1}, {7, 1}, {8, 6}},
    {{0, 4}, {4, 2}, {6, 2}, {8, 3}, {11, 1}, {12, 4}},
    {{2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 1}, {11, 1}, {12, 2}},
};

/// A small deterministic choice maker.
class Chooser
{
public:
    explicit Chooser(std::uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    int Below(int n)
    {
        mState = mState * 1664525u + 1013904223u;
        return static_cast<int>((mState >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t mState;
};

/// The piece being rendered: its grid and its buffer.
class Render
{
public:
    explicit Render(const SongPlan& plan)
        : mPlan(plan), mBeat(60.0 / plan.bpm), mBuffer(2, dsp::Frames(plan.bars * 4 * 60.0 / plan.bpm)),
          mScale(plan.minor ? kMinor : kMajor)
    {
    }

    AudioBuffer Take() { return std::move(mBuffer); }

    /// MIDI note of scale step s (any integer) above the tonic.
    int Degree(int s) const
    {
        const int octave = static_cast<int>(std::floor(s / 7.0));
        return mPlan.root + 12 * octave + mScale[static_cast<std::size_t>(s - 7 * octave)];
    }
    /// The chord degree of bar b.
    int ChordOf(int bar) const { return mPlan.progression[static_cast<std::size_t>(bar) % mPlan.progression.size()]; }
    /// Mixes a signal at beat (wrapping round the loop).
    void Put(const Signal& signal, double beat, float gain, float pan)
    {
        mBuffer.Mix(signal, dsp::Frames(beat * mBeat), gain, pan, true);
    }
    double Beat() const { return mBeat; }

    void Pad();
    void Bass();
    void Melody();
    void Arpeggio();
    void Drums();

private:
    const SongPlan& mPlan;
    double mBeat;
    AudioBuffer mBuffer;
    std::array<int, 7> mScale;
};

void Render::Pad()
{
    for (int bar = 0; bar < mPlan.bars; ++bar)
    {
        const int chord = ChordOf(bar);
        const double length = 4 * mBeat;
        for (int voice = 0; voice < 4; ++voice)
        {
            const int note = Degree(chord + 2 * voice) - 12;
            Signal pad =
                dsp::Supersaw(length + 0.8, dsp::NoteHz(note), 5, 14, static_cast<std::uint32_t>(bar * 7 + voice));
            dsp::LowPass(pad, 1400, 900);
            dsp::Adsr(pad, 0.35, 0.8, 0.75, 0.6, length);
            Put(pad, bar * 4.0, 0.07f, voice % 2 == 0 ? -0.45f : 0.45f);
        }
    }
}

void Render::Bass()
{
    // Beats of the bass in a bar and the chord tone each plays (0 root, 2 fifth, 7 octave).
    static const std::array<std::pair<double, int>, 4> pattern = {{{0.0, 0}, {1.5, 0}, {2.0, 4}, {3.0, 7}}};
    for (int bar = 0; bar < mPlan.bars; ++bar)
    {
        const int chord = ChordOf(bar);
        for (const auto& [beat, step] : pattern)
        {
            const int note = Degree(chord + step) - 24;
            const double length = mBeat * (beat == 0.0 ? 1.4 : 0.9);
            Signal body = dsp::Tone(length + 0.2, dsp::NoteHz(note), dsp::NoteHz(note), Wave::Triangle);
            Signal edge = dsp::Tone(length + 0.2, dsp::NoteHz(note), dsp::NoteHz(note), Wave::Saw);
            for (std::size_t i = 0; i < body.size(); ++i)
                body[i] = 0.8f * body[i] + 0.25f * edge[i];
            dsp::LowPass(body, 900, 500);
            dsp::Adsr(body, 0.005, 0.25, 0.6, 0.08, length);
            Put(body, bar * 4.0 + beat, 0.32f, 0.0f);
        }
    }
}

void Render::Melody()
{
    Chooser choose(mPlan.seed);
    // Two motifs: a rhythm each and a contour in scale steps relative to the phrase's anchor.
    struct Motif
    {
        std::vector<Step> rhythm;
        std::vector<int> contour;
    };
    std::array<Motif, 2> motifs;
    for (Motif& motif : motifs)
    {
        motif.rhythm = kRhythms[static_cast<std::size_t>(choose.Below(static_cast<int>(kRhythms.size())))];
        int at = 0;
        for (std::size_t i = 0; i < motif.rhythm.size(); ++i)
        {
            motif.contour.push_back(at);
            at = std::clamp(at + choose.Below(5) - 2, -3, 5);
        }
    }
    // Phrases of two bars: A A B A over every eight bars; the first phrase of each eight rests
    // half the time so the tune breathes.
    for (int bar = 0; bar + 1 < mPlan.bars; bar += 2)
    {
        const int phrase = (bar / 2) % 4;
        const Motif& motif = motifs[phrase == 2 ? 1 : 0];
        const bool last = phrase == 3;
        if ((bar / 8) % 2 == 1 && phrase == 0)
            continue;
        for (std::size_t i = 0; i < motif.rhythm.size(); ++i)
        {
            const Step& step = motif.rhythm[i];
            const int barOfNote = bar + step.start / 8;
            const int chord = ChordOf(barOfNote);
            int target = 7 + chord % 7 + motif.contour[i];
            if (step.start % 2 == 0)
            {
                // On the beat: the nearest tone of the chord.
                int best = target;
                for (int d = 0; d < 4; ++d)
                {
                    for (const int sign : {1, -1})
                    {
                        const int candidate = target + sign * d;
                        if (((candidate - chord) % 7 + 7) % 7 % 2 == 0 && ((candidate - chord) % 7 + 7) % 7 != 6)
                        {
                            best = candidate;
                            d = 4;
                            break;
                        }
                    }
                }
                target = best;
            }
            if (last && i + 1 == motif.rhythm.size())
                target = 7; // the phrase comes home to the tonic
            const int note = Degree(target) + 12;
            const double length = step.length * 0.5 * mBeat;
            Signal voice;
            if (mPlan.bellLead)
            {
                voice = dsp::Fm(length + 0.9, dsp::NoteHz(note), 2.0, 1.8, 0.12);
                dsp::Percussive(voice, 0.004, 0.45);
            }
            else
            {
                voice = dsp::Pluck(length + 0.8, dsp::NoteHz(note), 0.6, static_cast<std::uint32_t>(bar * 31 + i));
                dsp::LowPass(voice, 4000, 2500);
            }
            Put(voice, bar * 4.0 + step.start * 0.5, 0.26f, 0.15f);
        }
    }
}

void Render::Arpeggio()
{
    for (int bar = 0; bar < mPlan.bars; ++bar)
    {
        const int chord = ChordOf(bar);
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            static const std::array<int, 8> order = {0, 2, 4, 7, 4, 2, 4, 7};
            const int note = Degree(chord + order[static_cast<std::size_t>(eighth)]);
            Signal voice =
                dsp::Pluck(0.5, dsp::NoteHz(note), 0.35, static_cast<std::uint32_t>(bar * 8 + eighth + 1000));
            dsp::LowPass(voice, 2600, 1800);
            dsp::Percussive(voice, 0.002, 0.18);
            Put(voice, bar * 4.0 + eighth * 0.5, 0.11f, eighth % 2 == 0 ? -0.6f : 0.6f);
        }
    }
}

void Render::Drums()
{
    Signal kick = dsp::Tone(0.35, 130, 42, Wave::Sine);
    dsp::Percussive(kick, 0.001, 0.09);
    Signal snare = dsp::Noise(0.22, 77);
    dsp::BandPass(snare, 2600, 1800, 1.2);
    dsp::Percussive(snare, 0.001, 0.06);
    Signal snareBody = dsp::Tone(0.12, 220, 180, Wave::Triangle);
    dsp::Percussive(snareBody, 0.001, 0.03);
    Signal hat = dsp::Noise(0.06, 91);
    dsp::HighPass(hat, 7000);
    dsp::Percussive(hat, 0.001, 0.015);
    Signal shaker = dsp::Noise(0.1, 93);
    dsp::BandPass(shaker, 6500, 6500, 1.5);
    dsp::Percussive(shaker, 0.02, 0.03);
    for (int bar = 0; bar < mPlan.bars; ++bar)
    {
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            const double beat = bar * 4.0 + eighth * 0.5;
            if (!mPlan.drums)
            {
                Put(shaker, beat, eighth % 2 == 0 ? 0.10f : 0.06f, 0.3f);
                if (eighth == 0)
                    Put(kick, beat, 0.28f, 0.0f);
                continue;
            }
            if (eighth == 0 || eighth == 4 || (eighth == 5 && bar % 2 == 1))
                Put(kick, beat, 0.55f, 0.0f);
            if (eighth == 2 || eighth == 6)
            {
                Put(snare, beat, 0.28f, 0.05f);
                Put(snareBody, beat, 0.2f, 0.05f);
            }
            Put(hat, beat, eighth % 2 == 0 ? 0.09f : 0.06f, 0.35f);
        }
    }
}

} // namespace

AudioBuffer Composer::Render(const SongPlan& plan) const
{
    class Render piece(plan);
    piece.Pad();
    piece.Bass();
    piece.Melody();
    if (!plan.bellLead)
        piece.Arpeggio();
    piece.Drums();
    AudioBuffer buffer = piece.Take();
    dsp::Reverb(buffer, 0.6, 0.5, 2.0, true);
    buffer.Normalize(0.8f);
    return buffer;
}

} // namespace datagen
