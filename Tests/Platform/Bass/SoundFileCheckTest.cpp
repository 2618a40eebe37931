#include "Platform/Bass/SoundFileCheck.h"
#include "Tests/Platform/Bass/BassFixture.h"
#include "Tests/Support/AudioFiles.h"
#include "Tests/Support/Bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Offsets in the files that test::WavBytes writes.
constexpr std::size_t kWavRiffSize = 4;
constexpr std::size_t kWavFormatSize = 16;
constexpr std::size_t kWavChannels = 22;
constexpr std::size_t kWavRate = 24;
constexpr std::size_t kWavBlockAlign = 32;
constexpr std::size_t kWavBits = 34;
constexpr std::size_t kWavData = 36;
constexpr std::size_t kWavDataSize = 40;
// Offsets in the first page that test::OggVorbisBytes writes: a page of one segment, the
// identification header.
constexpr std::size_t kOggVersion = 4;
constexpr std::size_t kOggIdentification = 28;

/// bytes with replacement written over them from offset on.
std::string Patched(std::string bytes, std::size_t offset, const std::string& replacement)
{
    return bytes.replace(offset, replacement.size(), replacement);
}

std::string FaultOf(const std::string& bytes)
{
    return bass::detail::FindSoundFileFault(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

/// A WAV of 20 ms of stereo at 44100 Hz, 16 bits.
std::string Wav()
{
    return test::WavBytes(test::Tone(20), 2, 44100);
}

/// The "fmt " chunk of a WAVE_FORMAT_EXTENSIBLE stereo file of 16-bit samples of subformat code.
std::string ExtensibleFormat(std::uint16_t code)
{
    return "fmt " + test::U32(40) + test::U16(0xFFFE) + test::U16(2) + test::U32(44100) + test::U32(176400) +
           test::U16(4) + test::U16(16) + test::U16(22) + test::U16(16) + test::U32(3) + test::U16(code) +
           std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

/// A WAV of the chunks (after "WAVE") and data bytes of silence in a "data" chunk at the end.
std::string WavOfChunks(const std::string& chunks, std::uint32_t data)
{
    const std::string body = "WAVE" + chunks + "data" + test::U32(data) + std::string(data, '\0');
    return "RIFF" + test::U32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(SoundFileCheckTest, WholeWavAndOggVorbisFilesPass)
{
    const std::string plainFormat = Wav().substr(12, 24);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"16-bit stereo WAV", Wav()},
        {"8-bit mono WAV", Patched(Patched(Patched(Wav(), kWavChannels, test::U16(1)), kWavBlockAlign, test::U16(1)),
                                   kWavBits, test::U16(8))},
        {"a WAV without frames", test::WavBytes({}, 2, 44100)},
        {"an extensible WAV", WavOfChunks(ExtensibleFormat(1), 8)},
        {"a WAV with a long chunk before and after its format",
         WavOfChunks("LIST" + test::U32(70000) + std::string(70000, 'x') + plainFormat + "junk" + test::U32(0), 40)},
        {"a WAV of an odd size ending in its data",
         Patched(test::WavBytes({}, 1, 8000) + "x", kWavDataSize, test::U32(1))},
        {"a WAV with loops, texts and chunks after its data",
         WavOfChunks(plainFormat + "smpl" + test::U32(60) + std::string(28, '\0') + test::U32(1) +
                         std::string(28, '\0') + "LIST" + test::U32(18) + "INFO" + "INAM" + test::U32(6) +
                         std::string("tune\0\0", 6),
                     8) +
             "junk" + test::U32(2) + "ab"},
        {"an Ogg Vorbis file", test::OggVorbisBytes(test::Tone(20), 2, 44100)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(FaultOf(bytes), "") << name;
}

TEST(SoundFileCheckTest, DamagedHeadersAreRefusedWithTheirReason)
{
    const std::string wav = Wav();
    const std::string ogg = test::OggVorbisBytes(test::Tone(20), 2, 44100);
    const std::string plainFormat = wav.substr(12, 24);
    std::string manyChunks;
    for (int i = 0; i < 300; ++i)
        manyChunks += "junk" + test::U32(0);
    const struct
    {
        const char* name;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"text", "Not a sound at all, only words.", "neither a WAV nor an Ogg Vorbis file"},
        {"WAV of 0 channels", Patched(wav, kWavChannels, test::U16(0)), "gives 0 channels, not 1 to 8"},
        {"WAV of 9 channels", Patched(wav, kWavChannels, test::U16(9)), "gives 9 channels"},
        {"WAV at 0 Hz", Patched(wav, kWavRate, test::U32(0)), "gives 0 frames a second"},
        {"WAV at 1 MHz", Patched(wav, kWavRate, test::U32(1000000)), "gives 1000000 frames a second"},
        {"WAV of block alignment 0", Patched(wav, kWavBlockAlign, test::U16(0)), "block alignment is 0 bytes"},
        {"WAV of 0 bits", Patched(wav, kWavBits, test::U16(0)), "with 0 bits a sample is not played"},
        {"WAV of 12 bits", Patched(wav, kWavBits, test::U16(12)), "with 12 bits a sample is not played"},
        {"ADPCM WAV", Patched(wav, 20, test::U16(2)), "WAV format 2 with 16 bits"},
        {"WAV of 64-bit float", Patched(Patched(wav, 20, test::U16(3)), kWavBits, test::U16(64)), "format 3"},
        {"data chunk of 4 GiB", Patched(wav, kWavDataSize, test::U32(0xFFFFFFFF)),
         "the \"data\" chunk claims 4294967295 bytes from byte 44 on, past the end of the file of"},
        {"data chunk one byte longer than the file",
         Patched(wav, kWavDataSize, test::U32(static_cast<std::uint32_t>(wav.size() - kWavData - 8 + 1))),
         "the \"data\" chunk claims"},
        {"RIFF chunk of 4 GiB", Patched(wav, kWavRiffSize, test::U32(0xFFFFFFF0)), "the \"RIFF\" chunk claims"},
        {"format chunk of 4 GiB", Patched(wav, kWavFormatSize, test::U32(0xFFFFFFFF)), "the \"fmt \" chunk claims"},
        {"format chunk of 8 bytes", WavOfChunks("fmt " + test::U32(8) + std::string(8, '\x01'), 4),
         "holds 8 bytes, fewer than 16"},
        {"short extensible format chunk", Patched(WavOfChunks(ExtensibleFormat(1), 4), 16, test::U32(24)),
         "the extensible \"fmt \" chunk holds 24 bytes"},
        {"extensible format of an unknown subformat", Patched(WavOfChunks(ExtensibleFormat(1), 4), 52, "zz"),
         "names a subformat that is no WAV format code"},
        {"data before the format", WavOfChunks("", 4) + plainFormat, "comes before any \"fmt \" chunk"},
        {"WAV without a data chunk",
         Patched(wav.substr(0, kWavData) + "junk" + test::U32(0), kWavRiffSize, test::U32(36)),
         "the file has no \"data\" chunk"},
        {"format of 0 channels after the data", WavOfChunks(plainFormat, 4) + Patched(plainFormat, 10, test::U16(0)),
         "gives 0 channels"},
        {"chunk of an odd size before another", WavOfChunks(plainFormat + "junk" + test::U32(3) + "abc", 4),
         "the \"junk\" chunk has an odd size, 3 bytes, and a chunk follows"},
        {"sampler chunk shorter than its loops",
         WavOfChunks(plainFormat + "smpl" + test::U32(36) + std::string(28, '\0') + test::U32(2) + test::U32(0), 4),
         "the \"smpl\" chunk gives 2 loops, more than its 36 bytes hold"},
        {"sampler chunk shorter than its header",
         WavOfChunks(plainFormat + "smpl" + test::U32(8) + std::string(8, '\0'), 4),
         "the \"smpl\" chunk holds 8 bytes"},
        {"INFO list whose texts do not end", WavOfChunks(plainFormat + "LIST" + test::U32(12) + "INFOINAM" + "abcd", 4),
         "texts do not end with a zero byte"},
        {"list too short for its type", WavOfChunks(plainFormat + "LIST" + test::U32(2) + "IN", 4),
         "the \"LIST\" chunk holds 2 bytes"},
        {"ID3 tag", WavOfChunks(plainFormat + "id3 " + test::U32(4) + "ID3\x03", 4), "carries an ID3 tag"},
        {"chunk of a name that does not print", WavOfChunks(std::string("\x01\x02\x03\x04", 4) + test::U32(900), 4),
         "the \"????\" chunk claims 900 bytes"},
        {"WAV of 300 chunks", WavOfChunks(plainFormat + manyChunks, 4), "the file has more than 256 chunks"},
        {"Ogg page of version 1", Patched(ogg, kOggVersion, test::Byte(1)), "Ogg page version is 1"},
        {"Ogg Vorbis of 0 channels", Patched(ogg, kOggIdentification + 11, test::Byte(0)), "gives 0 channels"},
        {"Ogg Vorbis of 200 channels", Patched(ogg, kOggIdentification + 11, test::Byte(200)), "gives 200 channels"},
        {"Ogg Vorbis at 0 Hz", Patched(ogg, kOggIdentification + 12, test::U32(0)), "gives 0 frames a second"},
        {"Vorbis version 1", Patched(ogg, kOggIdentification + 7, test::U32(1)), "Vorbis version is 1"},
        {"Vorbis block sizes 32 and 256", Patched(ogg, kOggIdentification + 28, test::Byte(0x85)),
         "block sizes 32 and 256"},
        {"Vorbis block sizes swapped", Patched(ogg, kOggIdentification + 28, test::Byte(0x8B)),
         "block sizes 2048 and 256"},
        {"Vorbis without its framing bit", Patched(ogg, kOggIdentification + 29, test::Byte(0)), "no framing bit"},
        {"Ogg Vorbis cut in its first page", ogg.substr(0, 50), "the first Ogg page claims 30 bytes"},
        {"identification header in two segments", Patched(ogg, 27, test::Byte(20)), "first Ogg packet holds 20"},
    };
    for (const auto& c : cases)
        EXPECT_NE(FaultOf(c.bytes).find(c.fault), std::string::npos) << c.name << ": " << FaultOf(c.bytes);
}

} // namespace
