#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Sound files that tests write themselves: 16-bit PCM WAV and Ogg Vorbis, from interleaved
// 16-bit frames.

namespace test
{

/// Interleaved 16-bit frames of a sine: frames × channels values, every channel alike, of
/// amplitude (0 to 1 of full scale) and hertz at frequency frames per second.
std::vector<std::int16_t> SineFrames(int frames, int channels, int frequency, double hertz, double amplitude);

/// A 16-bit PCM WAV file ("RIFF", "WAVE", "fmt ", "data") of interleaved frames.
std::string WavBytes(const std::vector<std::int16_t>& samples, int channels, int frequency);

/// An Ogg Vorbis file of interleaved frames, encoded with libvorbis at a high quality.
std::string OggVorbisBytes(const std::vector<std::int16_t>& samples, int channels, int frequency);

} // namespace test
