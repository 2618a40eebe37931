#include "Core/Render/ImageFileCheck.h"

#include <cstring>

namespace render
{

namespace
{

std::uint32_t BigEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

unsigned LittleEndian16(const std::uint8_t* bytes)
{
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8;
}

bool StartsWith(const std::uint8_t* bytes, std::size_t size, const char* prefix, std::size_t length)
{
    return size >= length && std::memcmp(bytes, prefix, length) == 0;
}

/// Chunks (length, type, data, CRC) follow each other up to "IEND".
bool IsPngComplete(const std::uint8_t* bytes, std::size_t size)
{
    std::size_t position = 8;
    while (position + 12 <= size)
    {
        const std::uint32_t length = BigEndian32(bytes + position);
        if (length > 0x7FFFFFFFu || length > size - position - 12)
            return false;
        if (std::memcmp(bytes + position + 4, "IEND", 4) == 0)
            return true;
        position += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

/// Sub-blocks (size byte, data) up to a block of size 0.
bool SkipGifSubBlocks(const std::uint8_t* bytes, std::size_t size, std::size_t& position)
{
    while (position < size)
    {
        const std::size_t length = bytes[position++];
        if (length == 0)
            return true;
        position += length;
    }
    return false;
}

/// The colour table that flags announce.
std::size_t GifColourTableBytes(std::uint8_t flags)
{
    return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0;
}

/// Header, screen descriptor and colour table, then extensions and images up to the trailer.
bool IsGifComplete(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 13)
        return false;
    std::size_t position = 13 + GifColourTableBytes(bytes[10]);
    while (position < size)
    {
        const std::uint8_t introducer = bytes[position++];
        if (introducer == 0x3B)
            return true;
        if (introducer == 0x21)
            ++position; // the extension's label
        else if (introducer == 0x2C && position + 9 <= size)
            position += 9 + GifColourTableBytes(bytes[position + 8]) + 1; // descriptor, table, code size
        else
            return false;
        if (!SkipGifSubBlocks(bytes, size, position))
            return false;
    }
    return false;
}

/// Header, identification, colour map, then every pixel (raw, or in RLE packets).
bool IsTgaComplete(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 18)
        return false;
    const unsigned type = bytes[2];
    const std::size_t mapBytes = bytes[1] != 0 ? LittleEndian16(bytes + 5) * ((bytes[7] + 7u) / 8) : 0;
    const std::size_t pixelBytes = (bytes[16] + 7u) / 8;
    const std::size_t pixels = static_cast<std::size_t>(LittleEndian16(bytes + 12)) * LittleEndian16(bytes + 14);
    std::size_t position = 18 + bytes[0] + mapBytes;
    if (type >= 1 && type <= 3)
        return position + pixels * pixelBytes <= size;
    if (type < 9 || type > 11)
        return true; // no picture, or a kind DevIL judges itself
    for (std::size_t count = 0; count < pixels;)
    {
        if (position >= size)
            return false;
        const std::uint8_t packet = bytes[position++];
        const std::size_t run = (packet & 0x7Fu) + 1;
        position += (packet & 0x80) != 0 ? pixelBytes : run * pixelBytes;
        count += run;
    }
    return position <= size;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool IsImageFileComplete(const std::wstring& extension, const std::uint8_t* bytes, std::size_t size)
{
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1A\n", 8))
        return IsPngComplete(bytes, size);
    if (StartsWith(bytes, size, "GIF8", 4))
        return IsGifComplete(bytes, size);
    if (extension.compare(0, 4, L".tga") == 0)
        return IsTgaComplete(bytes, size);
    return true;
}

} // namespace render
