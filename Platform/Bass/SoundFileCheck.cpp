#include "Platform/Bass/SoundFileCheck.h"

#include "Platform/Bass/FileFormat.h"

#include <algorithm>
#include <cstring>

namespace bass::detail
{

namespace
{

constexpr std::size_t kRiffHeaderSize = 12; // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8; // id, size
constexpr std::uint32_t kPlainFormatSize = 16;
constexpr std::uint32_t kExtensibleFormatSize = 40;
constexpr std::uint32_t kSamplerHeaderSize = 36; // up to the loops
constexpr std::size_t kSamplerLoopCount = 28;
constexpr std::uint32_t kSamplerLoopSize = 24;

constexpr unsigned kFormatPcm = 0x0001;
constexpr unsigned kFormatFloat = 0x0003;
constexpr unsigned kFormatALaw = 0x0006;
constexpr unsigned kFormatMuLaw = 0x0007;
constexpr unsigned kFormatExtensible = 0xFFFE;
/// The bytes of an extensible format's subformat GUID after its first two, the format code.
constexpr unsigned char kSubformatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr std::size_t kOggPageHeaderSize = 27;
constexpr std::size_t kOggSegmentCountOffset = 26;
constexpr std::size_t kVorbisIdentificationSize = 30;
constexpr unsigned kMinVorbisBlockBits = 6;  // 64 samples
constexpr unsigned kMaxVorbisBlockBits = 13; // 8192 samples

unsigned LittleEndian16(const unsigned char* bytes)
{
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8;
}

std::uint32_t LittleEndian32(const unsigned char* bytes)
{
    return LittleEndian16(bytes) | static_cast<std::uint32_t>(LittleEndian16(bytes + 2)) << 16;
}

/// True when all size bytes at offset could be read into buffer.
bool ReadWhole(const ReadFileAt& read, std::uint64_t offset, unsigned char* buffer, std::size_t size)
{
    return read(offset, buffer, size) == size;
}

/// A chunk's four-character id as text, with '?' for bytes that are not printable.
std::string ChunkName(const unsigned char* id)
{
    std::string name(reinterpret_cast<const char*>(id), 4);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return "\"" + name + "\"";
}

/// The fault of a part that claims size bytes from offset on in a file of fileSize bytes; empty
/// when it ends within the file.
std::string CheckWithinFile(const std::string& part, std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    if (offset <= fileSize && size <= fileSize - offset)
        return {};
    return part + " claims " + std::to_string(size) + " bytes from byte " + std::to_string(offset) +
           " on, past the end of the file of " + std::to_string(fileSize) + " bytes";
}

/// The fault of channels and a rate of either format; empty when both are in range.
std::string CheckChannelsAndRate(unsigned channels, std::uint32_t rate)
{
    if (channels < 1 || channels > kMaxSoundChannels)
        return "the file gives " + std::to_string(channels) + " channels, not 1 to " +
               std::to_string(kMaxSoundChannels);
    if (rate < kMinSoundRate || rate > kMaxSoundRate)
        return "the file gives " + std::to_string(rate) + " frames a second, not " + std::to_string(kMinSoundRate) +
               " to " + std::to_string(kMaxSoundRate);
    return {};
}

// ---------------------------------------------------------------------------------------------
// WAV

/// True when code (a WAV format code) may have bits per sample.
bool IsPlayedSampleSize(unsigned code, unsigned bits)
{
    switch (code)
    {
    case kFormatPcm:
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kFormatFloat:
        return bits == 32;
    case kFormatALaw:
    case kFormatMuLaw:
        return bits == 8;
    default:
        return false;
    }
}

/// The fault of a "fmt " chunk of size bytes whose first bytes (up to kExtensibleFormatSize)
/// are body; empty when the mixer plays its format.
std::string CheckWavFormat(const unsigned char* body, std::uint32_t size)
{
    if (size < kPlainFormatSize)
        return "the \"fmt \" chunk holds " + std::to_string(size) + " bytes, fewer than " +
               std::to_string(kPlainFormatSize);
    unsigned code = LittleEndian16(body);
    if (code == kFormatExtensible)
    {
        if (size < kExtensibleFormatSize)
            return "the extensible \"fmt \" chunk holds " + std::to_string(size) + " bytes, fewer than " +
                   std::to_string(kExtensibleFormatSize);
        if (std::memcmp(body + 26, kSubformatTail, sizeof kSubformatTail) != 0)
            return "the extensible format names a subformat that is no WAV format code";
        code = LittleEndian16(body + 24);
    }
    const unsigned channels = LittleEndian16(body + 2);
    const unsigned blockAlign = LittleEndian16(body + 12);
    const unsigned bits = LittleEndian16(body + 14);
    std::string fault = CheckChannelsAndRate(channels, LittleEndian32(body + 4));
    if (!fault.empty())
        return fault;
    if (!IsPlayedSampleSize(code, bits))
        return "the WAV format " + std::to_string(code) + " with " + std::to_string(bits) +
               " bits a sample is not played (PCM of 8, 16, 24 or 32 bits, float of 32, A-law or mu-law of 8 are)";
    if (blockAlign != channels * bits / 8)
        return "the block alignment is " + std::to_string(blockAlign) + " bytes, not the " +
               std::to_string(channels * bits / 8) + " of one frame";
    return {};
}

/// The fault of a "smpl" chunk of size bytes at offset: its loops must lie within it.
std::string CheckSamplerChunk(const ReadFileAt& read, std::uint64_t offset, std::uint32_t size)
{
    unsigned char body[kSamplerHeaderSize] = {};
    if (size < kSamplerHeaderSize || !ReadWhole(read, offset, body, sizeof body))
        return "the \"smpl\" chunk holds " + std::to_string(size) + " bytes, fewer than its header's " +
               std::to_string(kSamplerHeaderSize);
    const std::uint64_t loops = LittleEndian32(body + kSamplerLoopCount);
    if (kSamplerHeaderSize + loops * kSamplerLoopSize <= size)
        return {};
    return "the \"smpl\" chunk gives " + std::to_string(loops) + " loops, more than its " + std::to_string(size) +
           " bytes hold";
}

/// The fault of a "LIST" chunk of size bytes at offset: an "INFO" list, whose texts the mixer
/// reads up to a zero byte, must end with one.
std::string CheckListChunk(const ReadFileAt& read, std::uint64_t offset, std::uint32_t size)
{
    unsigned char type[4] = {};
    if (size < sizeof type || !ReadWhole(read, offset, type, sizeof type))
        return "the \"LIST\" chunk holds " + std::to_string(size) + " bytes, fewer than its type's 4";
    unsigned char last = 0;
    if (std::memcmp(type, "INFO", 4) != 0 || size == sizeof type)
        return {};
    if (ReadWhole(read, offset + size - 1, &last, 1) && last == 0)
        return {};
    return "the \"LIST\" chunk's texts do not end with a zero byte";
}

/// The fault of the body of a chunk (id) of size bytes at offset that the mixer reads beyond its
/// size: the format, sampler loops, texts and tags; empty for the others.
std::string CheckChunkBody(const unsigned char* id, const ReadFileAt& read, std::uint64_t offset, std::uint32_t size)
{
    if (std::memcmp(id, "fmt ", 4) == 0)
    {
        unsigned char body[kExtensibleFormatSize] = {};
        const std::size_t wanted = std::min<std::size_t>(size, sizeof body);
        if (!ReadWhole(read, offset, body, wanted))
            return "the \"fmt \" chunk cannot be read";
        return CheckWavFormat(body, size);
    }
    if (std::memcmp(id, "smpl", 4) == 0)
        return CheckSamplerChunk(read, offset, size);
    if (std::memcmp(id, "LIST", 4) == 0)
        return CheckListChunk(read, offset, size);
    if (std::memcmp(id, "id3 ", 4) == 0)
        return "the file carries an ID3 tag (an \"id3 \" chunk), which the mixer's tag reader is not given";
    return {};
}

/// The "RIFF" chunk within the file, then every chunk to the end of the file (the mixer reads
/// them all, and a later "fmt " replaces an earlier one): each within the file, its body as the
/// mixer trusts it, an odd size only for the last one (the mixer knows no pad bytes), and a
/// "fmt " before the first "data".
std::string CheckWav(std::uint64_t fileSize, const ReadFileAt& read)
{
    unsigned char header[kRiffHeaderSize] = {};
    if (!ReadWhole(read, 0, header, sizeof header))
        return "the file ends in its RIFF header";
    std::string fault = CheckWithinFile("the \"RIFF\" chunk", kChunkHeaderSize, LittleEndian32(header + 4), fileSize);
    if (!fault.empty())
        return fault;
    bool hasFormat = false;
    bool hasData = false;
    std::uint64_t position = kRiffHeaderSize;
    for (unsigned chunks = 0; position + kChunkHeaderSize <= fileSize; ++chunks)
    {
        unsigned char chunk[kChunkHeaderSize] = {};
        if (chunks == kMaxWavChunks)
            return "the file has more than " + std::to_string(kMaxWavChunks) + " chunks";
        if (!ReadWhole(read, position, chunk, sizeof chunk))
            return "a chunk header at byte " + std::to_string(position) + " cannot be read";
        const std::uint32_t size = LittleEndian32(chunk + 4);
        const std::uint64_t body = position + kChunkHeaderSize;
        fault = CheckWithinFile("the " + ChunkName(chunk) + " chunk", body, size, fileSize);
        if (fault.empty())
            fault = CheckChunkBody(chunk, read, body, size);
        if (!fault.empty())
            return fault;
        // The mixer reads the next chunk right after this one's last byte, without a pad byte.
        if ((size & 1u) != 0 && body + size + kChunkHeaderSize <= fileSize)
            return "the " + ChunkName(chunk) + " chunk has an odd size, " + std::to_string(size) +
                   " bytes, and a chunk follows, which the mixer would read a byte early";
        if (std::memcmp(chunk, "data", 4) == 0 && !hasFormat)
            return "the \"data\" chunk comes before any \"fmt \" chunk";
        hasFormat = hasFormat || std::memcmp(chunk, "fmt ", 4) == 0;
        hasData = hasData || std::memcmp(chunk, "data", 4) == 0;
        position = body + size + (size & 1u);
    }
    return hasData ? std::string() : "the file has no \"data\" chunk";
}

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis

/// The fault of a Vorbis identification header (kVorbisIdentificationSize bytes); empty when
/// the mixer plays what it gives.
std::string CheckVorbisIdentification(const unsigned char* header)
{
    const std::uint32_t version = LittleEndian32(header + 7);
    if (version != 0)
        return "the Vorbis version is " + std::to_string(version) + ", not 0";
    std::string fault = CheckChannelsAndRate(header[11], LittleEndian32(header + 12));
    if (!fault.empty())
        return fault;
    const unsigned shortBits = header[28] & 0x0Fu;
    const unsigned longBits = header[28] >> 4;
    if (shortBits < kMinVorbisBlockBits || longBits > kMaxVorbisBlockBits || shortBits > longBits)
        return "the Vorbis block sizes " + std::to_string(1u << shortBits) + " and " + std::to_string(1u << longBits) +
               " are not 64 to 8192, the first no larger than the second";
    if ((header[29] & 1u) == 0)
        return "the Vorbis identification header has no framing bit";
    return {};
}

/// The first page within the file, its first packet the whole identification header.
std::string CheckOggVorbis(std::uint64_t fileSize, const ReadFileAt& read)
{
    unsigned char page[kOggPageHeaderSize + 255] = {};
    if (!ReadWhole(read, 0, page, kOggPageHeaderSize))
        return "the file ends in its first Ogg page header";
    if (page[4] != 0)
        return "the Ogg page version is " + std::to_string(page[4]) + ", not 0";
    const std::size_t segments = page[kOggSegmentCountOffset];
    if (!ReadWhole(read, kOggPageHeaderSize, page + kOggPageHeaderSize, segments))
        return "the file ends in its first Ogg page's segment table";
    std::uint64_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += page[kOggPageHeaderSize + i];
    const std::uint64_t bodyStart = kOggPageHeaderSize + segments;
    std::string fault = CheckWithinFile("the first Ogg page", bodyStart, body, fileSize);
    if (!fault.empty())
        return fault;
    // The identification header is one packet of its own: a first segment shorter than 255 ends it.
    const unsigned packet = segments > 0 ? page[kOggPageHeaderSize] : 0;
    if (packet != kVorbisIdentificationSize)
        return "the first Ogg packet holds " + std::to_string(packet) + " bytes, not the " +
               std::to_string(kVorbisIdentificationSize) + " of a Vorbis identification header";
    unsigned char header[kVorbisIdentificationSize] = {};
    if (!ReadWhole(read, bodyStart, header, sizeof header))
        return "the Vorbis identification header cannot be read";
    return CheckVorbisIdentification(header);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::string FindSoundFileFault(std::uint64_t fileSize, const ReadFileAt& read)
{
    unsigned char head[kFileHeadSize] = {};
    const std::size_t size = read(0, head, static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, sizeof head)));
    switch (DetectFileFormat(head, size))
    {
    case FILE_FORMAT_WAV:
        return CheckWav(fileSize, read);
    case FILE_FORMAT_VORBIS:
        return CheckOggVorbis(fileSize, read);
    default:
        return "the file is neither a WAV nor an Ogg Vorbis file";
    }
}

std::string FindSoundFileFault(const unsigned char* bytes, std::size_t size)
{
    const ReadFileAt read = [bytes, size](std::uint64_t offset, unsigned char* buffer, std::size_t wanted)
    {
        if (offset >= size)
            return std::size_t{0};
        const std::size_t count = std::min<std::size_t>(wanted, size - static_cast<std::size_t>(offset));
        std::memcpy(buffer, bytes + offset, count);
        return count;
    };
    return FindSoundFileFault(size, read);
}

} // namespace bass::detail
