#include "Tools/DataGen/Dsp.h"

#include "Tools/DataGen/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen::dsp
{

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = AudioBuffer::kRate;

/// A small deterministic generator (xorshift32).
class Random
{
public:
    explicit Random(std::uint32_t seed) : mState(seed != 0 ? seed : 0x9E3779B9u) {}
    /// Uniform in [-1, 1).
    float Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<float>(mState >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t mState;
};

/// The polyBLEP correction of a discontinuity at phase t (0..1) for a step of dt.
double PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillate(Wave wave, double phase, double dt)
{
    switch (wave)
    {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Square:
    {
        double value = phase < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase, dt);
        value -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        return value;
    }
    }
    return 0.0;
}

/// A comb filter with damping, for the reverb.
class Comb
{
public:
    explicit Comb(std::size_t length) : mLine(length, 0.0f) {}
    float Process(float input, float feedback, float damping)
    {
        const float output = mLine[mIndex];
        mStore = output * (1.0f - damping) + mStore * damping;
        mLine[mIndex] = input + mStore * feedback;
        mIndex = (mIndex + 1) % mLine.size();
        return output;
    }

private:
    std::vector<float> mLine;
    std::size_t mIndex = 0;
    float mStore = 0.0f;
};

/// An all-pass filter, for the reverb.
class AllPass
{
public:
    explicit AllPass(std::size_t length) : mLine(length, 0.0f) {}
    float Process(float input)
    {
        const float delayed = mLine[mIndex];
        const float output = delayed - input;
        mLine[mIndex] = input + delayed * 0.5f;
        mIndex = (mIndex + 1) % mLine.size();
        return output;
    }

private:
    std::vector<float> mLine;
    std::size_t mIndex = 0;
};

} // namespace

std::size_t Frames(double seconds)
{
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}

double NoteHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Signal Tone(double seconds, double f0, double f1, Wave wave)
{
    const std::size_t frames = Frames(seconds);
    Signal signal(frames);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double t = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        const double hz = f0 * std::pow(f1 / f0, t);
        const double dt = hz / kRate;
        signal[i] = static_cast<float>(Oscillate(wave, phase, dt));
        phase = std::fmod(phase + dt, 1.0);
    }
    return signal;
}

Signal Supersaw(double seconds, double hz, int voices, double detuneCents, std::uint32_t seed)
{
    const std::size_t frames = Frames(seconds);
    Signal signal(frames, 0.0f);
    Random random(seed);
    for (int v = 0; v < voices; ++v)
    {
        const double spread = voices > 1 ? (2.0 * v / (voices - 1) - 1.0) : 0.0;
        const double voiceHz = hz * std::pow(2.0, spread * detuneCents / 1200.0);
        const double dt = voiceHz / kRate;
        double phase = 0.5 * (random.Next() + 1.0);
        for (std::size_t i = 0; i < frames; ++i)
        {
            signal[i] += static_cast<float>(Oscillate(Wave::Saw, phase, dt) / std::sqrt(static_cast<double>(voices)));
            phase = std::fmod(phase + dt, 1.0);
        }
    }
    return signal;
}

Signal Fm(double seconds, double hz, double ratio, double index, double indexDecay)
{
    const std::size_t frames = Frames(seconds);
    Signal signal(frames);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        const double depth = index * std::exp(-t / indexDecay);
        signal[i] = static_cast<float>(std::sin(kTwoPi * hz * t + depth * std::sin(kTwoPi * hz * ratio * t)));
    }
    return signal;
}

Signal Pluck(double seconds, double hz, double brightness, std::uint32_t seed)
{
    const std::size_t frames = Frames(seconds);
    Signal signal(frames);
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / hz)));
    std::vector<float> line(period);
    Random random(seed);
    for (float& sample : line)
        sample = random.Next();
    const auto blend = static_cast<float>(0.5 + 0.49 * std::clamp(brightness, 0.0, 1.0));
    float previous = 0.0f;
    for (std::size_t i = 0; i < frames; ++i)
    {
        const std::size_t at = i % period;
        const float current = line[at];
        signal[i] = current;
        line[at] = 0.996f * (blend * current + (1.0f - blend) * previous);
        previous = current;
    }
    return signal;
}

Signal Noise(double seconds, std::uint32_t seed)
{
    Signal signal(Frames(seconds));
    Random random(seed);
    for (float& sample : signal)
        sample = random.Next();
    return signal;
}

void Percussive(Signal& signal, double attack, double decay)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        signal[i] *= static_cast<float>(rise * std::exp(-std::max(0.0, t - attack) / decay));
    }
}

void Adsr(Signal& signal, double attack, double decay, double sustain, double release, double gate)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        const auto level = [&](double time)
        {
            if (time < attack)
                return time / attack;
            return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
        };
        const double value = t < gate ? level(t) : level(gate) * std::exp(-(t - gate) / release);
        signal[i] *= static_cast<float>(value);
    }
}

void LowPass(Signal& signal, double f0, double f1)
{
    double a = 0.0, b = 0.0;
    const std::size_t frames = signal.size();
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double t = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        const double hz = std::min(f0 * std::pow(f1 / f0, t), kRate * 0.45);
        const double k = 1.0 - std::exp(-kTwoPi * hz / kRate);
        a += k * (signal[i] - a);
        b += k * (a - b);
        signal[i] = static_cast<float>(b);
    }
}

void HighPass(Signal& signal, double hz)
{
    const double k = std::exp(-kTwoPi * hz / kRate);
    double low = 0.0;
    for (float& sample : signal)
    {
        low = (1.0 - k) * sample + k * low;
        sample = static_cast<float>(sample - low);
    }
}

void BandPass(Signal& signal, double f0, double f1, double q)
{
    double low = 0.0, band = 0.0;
    const std::size_t frames = signal.size();
    const double damping = 1.0 / q;
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double t = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        const double hz = std::min(f0 * std::pow(f1 / f0, t), kRate * 0.2);
        const double f = 2.0 * std::sin(std::numbers::pi * hz / kRate);
        low += f * band;
        const double high = signal[i] - low - damping * band;
        band += f * high;
        signal[i] = static_cast<float>(band);
    }
}

void Saturate(Signal& signal, double drive)
{
    const double norm = std::tanh(drive);
    for (float& sample : signal)
        sample = static_cast<float>(std::tanh(drive * sample) / norm);
}

void Reverb(AudioBuffer& buffer, double roomSize, double damping, double wet, bool wrap)
{
    // Freeverb's tunings (in frames at 44.1 kHz), the right channel spread by 23 frames.
    static const std::size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const std::size_t kAllPasses[] = {556, 441, 341, 225};
    const std::size_t frames = buffer.Frames();
    // A loop is run twice and the second round kept: its start then carries the reverb of the
    // round before, as it will when the loop comes round again.
    const std::size_t rounds = wrap ? 2 : 1;
    const auto feedback = static_cast<float>(0.7 + 0.28 * roomSize);
    const auto damp = static_cast<float>(damping * 0.4);
    for (int channel = 0; channel < buffer.Channels(); ++channel)
    {
        const std::size_t spread = channel == 0 ? 0 : 23;
        std::vector<Comb> combs;
        std::vector<AllPass> passes;
        for (const std::size_t length : kCombs)
            combs.emplace_back(length + spread);
        for (const std::size_t length : kAllPasses)
            passes.emplace_back(length + spread);
        Signal out(frames);
        for (std::size_t i = 0; i < frames * rounds; ++i)
        {
            const float input = buffer.At(i % frames, channel) * 0.015f;
            float sum = 0.0f;
            for (Comb& comb : combs)
                sum += comb.Process(input, feedback, damp);
            for (AllPass& pass : passes)
                sum = pass.Process(sum);
            out[i % frames] = sum;
        }
        for (std::size_t i = 0; i < frames; ++i)
            buffer.At(i, channel) += static_cast<float>(wet) * out[i];
    }
}

} // namespace datagen::dsp
