#include "Core/Render/ImageFileCheck.h"

#include "Core/Render/ImageData.h"

#include <cstdlib>
#include <cstring>

namespace render
{

namespace
{

const wchar_t* const kEndsEarly = L"the file ends before its picture";
const wchar_t* const kBroken = L"a part of the file gives a length too short for it";

std::uint32_t BigEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

unsigned BigEndian16(const std::uint8_t* bytes)
{
    return static_cast<unsigned>(bytes[0]) << 8 | bytes[1];
}

unsigned LittleEndian16(const std::uint8_t* bytes)
{
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    return LittleEndian16(bytes) | static_cast<std::uint32_t>(LittleEndian16(bytes + 2)) << 16;
}

bool StartsWith(const std::uint8_t* bytes, std::size_t size, const char* prefix, std::size_t length)
{
    return size >= length && std::memcmp(bytes, prefix, length) == 0;
}

/// The fault of a header giving width × height: empty when both sides are within the limit.
std::wstring CheckSides(std::uint64_t width, std::uint64_t height)
{
    if (width <= static_cast<std::uint64_t>(ImageData::kMaxSide) &&
        height <= static_cast<std::uint64_t>(ImageData::kMaxSide))
        return {};
    return L"the header gives " + std::to_wstring(width) + L" x " + std::to_wstring(height) + L" pixels, more than " +
           std::to_wstring(ImageData::kMaxSide) + L" a side";
}

std::wstring NotOfType(const wchar_t* type)
{
    return std::wstring(L"the file is not a ") + type + L" picture";
}

// ---------------------------------------------------------------------------------------------
// PNG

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

/// The signature, the sides of "IHDR" (the first chunk), then every chunk up to "IEND".
std::wstring CheckPng(const std::uint8_t* bytes, std::size_t size)
{
    if (!StartsWith(bytes, size, "\x89PNG\r\n\x1A\n", 8))
        return NotOfType(L"PNG");
    if (size >= 24 && std::memcmp(bytes + 12, "IHDR", 4) == 0)
    {
        std::wstring fault = CheckSides(BigEndian32(bytes + 16), BigEndian32(bytes + 20));
        if (!fault.empty())
            return fault;
    }
    return IsPngComplete(bytes, size) ? std::wstring() : kEndsEarly;
}

// ---------------------------------------------------------------------------------------------
// GIF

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

/// The fault of an image descriptor (left, top, width, height) on a screen of the given sides:
/// DevIL writes a frame into the screen's pixels without cutting it to them.
std::wstring CheckGifFrame(const std::uint8_t* descriptor, unsigned screenWidth, unsigned screenHeight)
{
    const unsigned left = LittleEndian16(descriptor);
    const unsigned top = LittleEndian16(descriptor + 2);
    const unsigned width = LittleEndian16(descriptor + 4);
    const unsigned height = LittleEndian16(descriptor + 6);
    if (left + width <= screenWidth && top + height <= screenHeight)
        return {};
    return L"a frame of " + std::to_wstring(width) + L" x " + std::to_wstring(height) + L" pixels at (" +
           std::to_wstring(left) + L", " + std::to_wstring(top) + L") lies outside the logical screen of " +
           std::to_wstring(screenWidth) + L" x " + std::to_wstring(screenHeight);
}

/// Header, screen descriptor and colour table, then extensions and frames up to the trailer;
/// every frame within the screen.
std::wstring CheckGif(const std::uint8_t* bytes, std::size_t size)
{
    if (!StartsWith(bytes, size, "GIF8", 4))
        return NotOfType(L"GIF");
    if (size < 13)
        return kEndsEarly;
    const unsigned screenWidth = LittleEndian16(bytes + 6);
    const unsigned screenHeight = LittleEndian16(bytes + 8);
    std::wstring fault = CheckSides(screenWidth, screenHeight);
    if (!fault.empty())
        return fault;
    std::size_t position = 13 + GifColourTableBytes(bytes[10]);
    while (position < size)
    {
        const std::uint8_t introducer = bytes[position++];
        if (introducer == 0x3B)
            return {};
        if (introducer == 0x21)
        {
            ++position; // the extension's label
        }
        else if (introducer == 0x2C && position + 9 <= size)
        {
            fault = CheckGifFrame(bytes + position, screenWidth, screenHeight);
            if (!fault.empty())
                return fault;
            position += 9 + GifColourTableBytes(bytes[position + 8]) + 1; // descriptor, table, code size
        }
        else
        {
            return kEndsEarly;
        }
        if (!SkipGifSubBlocks(bytes, size, position))
            return kEndsEarly;
    }
    return kEndsEarly;
}

// ---------------------------------------------------------------------------------------------
// TGA

/// Header, identification, colour map, then every pixel (raw, or in RLE packets).
bool IsTgaComplete(const std::uint8_t* bytes, std::size_t size)
{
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

/// The sides, then the completeness of a TGA (which has no signature).
std::wstring CheckTga(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 18)
        return kEndsEarly;
    std::wstring fault = CheckSides(LittleEndian16(bytes + 12), LittleEndian16(bytes + 14));
    if (!fault.empty())
        return fault;
    return IsTgaComplete(bytes, size) ? std::wstring() : kEndsEarly;
}

// ---------------------------------------------------------------------------------------------
// BMP

/// The signature and the sides of the information header: 16-bit in the old 12-byte header,
/// signed 32-bit in the later ones (a negative height stores the rows top first).
std::wstring CheckBmp(const std::uint8_t* bytes, std::size_t size)
{
    if (!StartsWith(bytes, size, "BM", 2))
        return NotOfType(L"BMP");
    constexpr std::size_t kInfo = 14;
    if (size < kInfo + 12)
        return kEndsEarly;
    if (LittleEndian32(bytes + kInfo) == 12)
        return CheckSides(LittleEndian16(bytes + kInfo + 4), LittleEndian16(bytes + kInfo + 6));
    const std::int64_t width = static_cast<std::int32_t>(LittleEndian32(bytes + kInfo + 4));
    const std::int64_t height = static_cast<std::int32_t>(LittleEndian32(bytes + kInfo + 8));
    return CheckSides(static_cast<std::uint64_t>(std::llabs(width)), static_cast<std::uint64_t>(std::llabs(height)));
}

// ---------------------------------------------------------------------------------------------
// JPEG

/// True for the markers that start a frame (SOF0 to SOF15 but DHT, JPG and DAC).
bool IsStartOfFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// True for the markers without a length: TEM, RST0 to RST7, SOI, EOI.
bool IsStandaloneMarker(std::uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

/// Moves position past the entropy-coded data of a scan, to the 0xFF of the marker that ends it
/// (stuffed zeros, fill bytes and restart markers are part of the data).
void SkipJpegScanData(const std::uint8_t* bytes, std::size_t size, std::size_t& position)
{
    for (; position + 1 < size; ++position)
    {
        const std::uint8_t next = bytes[position + 1];
        if (bytes[position] == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
            return;
    }
    position = size;
}

/// The signature, then the segments up to the end-of-image marker, found as the JPEG library
/// finds them (bytes up to a 0xFF are passed over, fill bytes 0xFF and a 0xFF 0x00 too), each
/// within the file and every frame's sides within the limit. The library waits for ever for the
/// rest of a segment that runs past the end of its file.
std::wstring CheckJpeg(const std::uint8_t* bytes, std::size_t size)
{
    if (!StartsWith(bytes, size, "\xFF\xD8\xFF", 3))
        return NotOfType(L"JPEG");
    std::size_t position = 2;
    for (;;)
    {
        while (position < size && bytes[position] != 0xFF)
            ++position;
        while (position < size && bytes[position] == 0xFF)
            ++position;
        if (position >= size)
            return kEndsEarly;
        const std::uint8_t marker = bytes[position++];
        if (marker == 0xD9)
            return {};
        if (marker == 0x00 || IsStandaloneMarker(marker)) // 0xFF 0x00 is no marker: passed over
            continue;
        if (position + 2 > size)
            return kEndsEarly;
        const unsigned length = BigEndian16(bytes + position);
        if (length < 2 || (IsStartOfFrame(marker) && length < 7))
            return kBroken;
        if (length > size - position)
            return kEndsEarly;
        if (IsStartOfFrame(marker))
        {
            std::wstring fault = CheckSides(BigEndian16(bytes + position + 5), BigEndian16(bytes + position + 3));
            if (!fault.empty())
                return fault;
        }
        position += length;
        if (marker == 0xDA)
            SkipJpegScanData(bytes, size, position);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::wstring FindImageFileFault(const std::wstring& extension, const std::uint8_t* bytes, std::size_t size)
{
    const std::wstring type = extension.substr(0, 4);
    if (type == L".png")
        return CheckPng(bytes, size);
    if (type == L".gif")
        return CheckGif(bytes, size);
    if (type == L".tga")
        return CheckTga(bytes, size);
    if (type == L".bmp")
        return CheckBmp(bytes, size);
    if (type == L".jpg")
        return CheckJpeg(bytes, size);
    return {};
}

} // namespace render
