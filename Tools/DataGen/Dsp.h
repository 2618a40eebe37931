#pragma once

// The small synthesiser the data set's sounds and music are made with: oscillators, noise,
// envelopes, filters and a reverb, over mono signals at AudioBuffer::kRate. Everything is
// deterministic: noise comes from seeded generators, never from the clock.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen
{

class AudioBuffer;

namespace dsp
{

/// A mono signal.
using Signal = std::vector<float>;

/// Oscillator wave shapes.
enum class Wave
{
    Sine,
    Triangle,
    Saw,
    Square,
};

/// Frames in seconds.
std::size_t Frames(double seconds);

/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double note);

/// A tone of wave gliding exponentially from f0 to f1 Hz over its length (band-limited saw and
/// square). Amplitude 1, no envelope.
Signal Tone(double seconds, double f0, double f1, Wave wave);

/// Detuned voices of a saw summed: a warm pad or string source (amplitude about 1).
Signal Supersaw(double seconds, double hz, int voices, double detuneCents, std::uint32_t seed);

/// Two-operator FM: a carrier at hz modulated at hz × ratio with an index that decays from
/// index to 0 with the time constant indexDecay seconds (bells, marimbas, plucks).
Signal Fm(double seconds, double hz, double ratio, double index, double indexDecay);

/// A plucked string (Karplus-Strong) at hz, brightness 0..1.
Signal Pluck(double seconds, double hz, double brightness, std::uint32_t seed);

/// White noise in ±1 from seed.
Signal Noise(double seconds, std::uint32_t seed);

/// Multiplies by a linear attack and an exponential decay with time constant decay seconds.
void Percussive(Signal& signal, double attack, double decay);

/// Multiplies by an ADSR envelope whose gate is open for gate seconds.
void Adsr(Signal& signal, double attack, double decay, double sustain, double release, double gate);

/// One-pole low-pass whose cutoff glides exponentially from f0 to f1 Hz, applied twice (12 dB).
void LowPass(Signal& signal, double f0, double f1);

/// One-pole high-pass at hz.
void HighPass(Signal& signal, double hz);

/// Resonant band-pass (state-variable) at a centre gliding from f0 to f1 Hz.
void BandPass(Signal& signal, double f0, double f1, double q);

/// Soft saturation: tanh(drive × x) / tanh(drive).
void Saturate(Signal& signal, double drive);

/// A stereo room reverb added to the buffer at wet level; with wrap the tail past the end is
/// folded onto the start (for loops).
void Reverb(AudioBuffer& buffer, double roomSize, double damping, double wet, bool wrap);

} // namespace dsp

} // namespace datagen
