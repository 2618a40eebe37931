#pragma once

// Recognising the two file formats the library takes. Not part of the audio library's surface.

#include <cstddef>

namespace bass::detail
{

/// The formats of samples and streams.
enum FileFormatEnum
{
    FILE_FORMAT_NONE = 0,   ///< neither
    FILE_FORMAT_WAV = 1,    ///< RIFF WAVE
    FILE_FORMAT_VORBIS = 2, ///< Ogg Vorbis
};

/// The bytes of a file's head that DetectFileFormat needs at most.
constexpr std::size_t kFileHeadSize = 64;

/// The format of a file by its first size bytes: "RIFF" with "WAVE" at offset 8, or an Ogg page
/// "OggS" whose first packet is a Vorbis identification header ("\x01vorbis").
FileFormatEnum DetectFileFormat(const unsigned char* head, std::size_t size);

} // namespace bass::detail
