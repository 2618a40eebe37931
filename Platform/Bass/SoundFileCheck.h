#pragma once

// The check a sound file passes before the mixer sees it. Not part of the audio library's surface.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace bass::detail
{

/// The most channels a sound file may have.
constexpr unsigned kMaxSoundChannels = 8;
/// The fewest frames a second a sound file may have.
constexpr std::uint32_t kMinSoundRate = 4000;
/// The most frames a second a sound file may have.
constexpr std::uint32_t kMaxSoundRate = 384000;
/// The most chunks a WAV may have.
constexpr unsigned kMaxWavChunks = 256;

/// Reads up to size bytes of a file, from offset on, into buffer; the count read (fewer at the
/// file's end or when the file cannot be read).
using ReadFileAt = std::function<std::size_t(std::uint64_t offset, unsigned char* buffer, std::size_t size)>;

/// Why the mixer must not be given a sound file of fileSize bytes read through read; empty when
/// nothing speaks against it. The mixer trusts what a file's headers say: a WAV of 0 channels
/// makes it divide by zero, a chunk claiming more bytes than the file holds keeps it reading for
/// seconds, a sampler chunk claiming more loops than it holds is read past its end. Refused are:
/// - a file that is neither a RIFF WAVE nor an Ogg file whose first packet is a Vorbis
///   identification header;
/// - a WAV whose "RIFF" chunk or any chunk claims bytes past the end of the file; that has more
///   than kMaxWavChunks chunks, no "data" chunk or no "fmt " chunk before it; where a chunk of an
///   odd size has another chunk after it (the mixer reads chunks without their pad bytes);
/// - a WAV with a format chunk of a format other than PCM of 8, 16, 24 or 32 bits, IEEE float of
///   32 bits, A-law or mu-law of 8 bits (each also as WAVE_FORMAT_EXTENSIBLE), or whose block
///   alignment is not one frame (channels x bits / 8);
/// - a WAV with a "smpl" chunk too short for its loops, an "INFO" list whose last byte is not 0
///   (the mixer reads its texts up to a zero byte), or an "id3 " chunk;
/// - an Ogg file whose first page runs past the end of the file or does not start with the
///   30-byte identification header as a packet of its own, or whose header gives a Vorbis
///   version other than 0, block sizes other than 64 to 8192 (the first no larger than the
///   second) or no framing bit;
/// - channels other than 1 to kMaxSoundChannels, or a rate outside kMinSoundRate to
///   kMaxSoundRate frames a second (WAV and Ogg Vorbis alike).
std::string FindSoundFileFault(std::uint64_t fileSize, const ReadFileAt& read);

/// FindSoundFileFault of a file in memory: size bytes at bytes.
std::string FindSoundFileFault(const unsigned char* bytes, std::size_t size);

} // namespace bass::detail
