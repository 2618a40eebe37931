#include "Platform/Bass/FileFormat.h"

#include <cstring>

namespace bass::detail
{

namespace
{

constexpr std::size_t kOggSegmentCountOffset = 26;
constexpr std::size_t kOggSegmentTableOffset = 27;

bool HasAt(const unsigned char* head, std::size_t size, std::size_t offset, const char* text, std::size_t length)
{
    return offset + length <= size && std::memcmp(head + offset, text, length) == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

FileFormatEnum DetectFileFormat(const unsigned char* head, std::size_t size)
{
    if (HasAt(head, size, 0, "RIFF", 4) && HasAt(head, size, 8, "WAVE", 4))
        return FILE_FORMAT_WAV;
    if (!HasAt(head, size, 0, "OggS", 4) || size <= kOggSegmentCountOffset)
        return FILE_FORMAT_NONE;
    // The first packet follows the page header and its segment table.
    const std::size_t packet = kOggSegmentTableOffset + head[kOggSegmentCountOffset];
    return HasAt(head, size, packet, "\x01vorbis", 7) ? FILE_FORMAT_VORBIS : FILE_FORMAT_NONE;
}

} // namespace bass::detail
