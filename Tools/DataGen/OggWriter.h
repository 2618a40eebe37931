#pragma once

#include <string>

namespace datagen
{

class AudioBuffer;

/// Encodes a buffer as Ogg Vorbis (variable bit rate at a quality of -0.1..1) with libvorbisenc.
/// The bytes depend on the samples and the quality alone: the stream's serial number is fixed,
/// and the comment header holds only the encoder's vendor string.
class OggWriter
{
public:
    /// A writer encoding at quality.
    explicit OggWriter(float quality);

    /// The Ogg Vorbis file of buffer; empty when the encoder refuses it. Samples are clipped to
    /// ±1 first.
    std::string Encode(const AudioBuffer& buffer) const;

private:
    float mQuality;
};

} // namespace datagen
