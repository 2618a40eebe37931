#include "Core/Render/ImageDataDDS.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Stream.h"
#include "Core/Render/DxtBlock.h"
#include "Core/Render/HitMask.h"

#include <algorithm>

namespace render
{

namespace
{

constexpr unsigned kHeaderBytes = 124;
constexpr unsigned kFileHeaderBytes = 4 + kHeaderBytes;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr int kAlphaThreshold = 10; // a pixel is hit where alpha is above this

// Offsets within the 124-byte header.
constexpr unsigned kHeightAt = 8;
constexpr unsigned kWidthAt = 12;
constexpr unsigned kLevelsAt = 24;
constexpr unsigned kFormatFlagsAt = 76;
constexpr unsigned kFourCcAt = 80;
constexpr unsigned kBitCountAt = 84;
constexpr unsigned kRedMaskAt = 88;
constexpr unsigned kGreenMaskAt = 92;
constexpr unsigned kBlueMaskAt = 96;

std::uint32_t U32At(const std::uint8_t* bytes, unsigned offset)
{
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

constexpr std::uint32_t FourCc(char a, char b, char c, char d)
{
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) << 8 | static_cast<std::uint32_t>(c) << 16 |
           static_cast<std::uint32_t>(d) << 24;
}

/// Levels of a full chain down to 1 × 1.
int FullChainLevels(int width, int height)
{
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ImageDataDDS::Load(base::Stream* stream, const std::wstring&)
{
    mStream = stream;
    std::uint8_t header[kFileHeaderBytes];
    if (stream == nullptr || stream->Seek(0, base::SEEK_FROM_BEGIN) != 0 ||
        stream->Read(header, kFileHeaderBytes) != kFileHeaderBytes)
    {
        OB_LOG(L"DDS: the file is shorter than its header\n");
        return OB_FAIL;
    }
    if (U32At(header, 0) != FourCc('D', 'D', 'S', ' '))
    {
        OB_LOG(L"DDS: the file does not start with \"DDS \"\n");
        return OB_FAIL;
    }
    const std::uint8_t* fields = header + 4;
    // Sides beyond the int range read as negative and are refused with the others.
    if (SetSize(static_cast<int>(U32At(fields, kWidthAt)), static_cast<int>(U32At(fields, kHeightAt)), L"DDS") != OB_OK)
        return OB_FAIL;
    const std::uint32_t levels = std::max(U32At(fields, kLevelsAt), 1u);
    if (levels > static_cast<std::uint32_t>(FullChainLevels(GetWidth(), GetHeight())))
    {
        OB_LOG(L"DDS: %d levels are more than a picture of %d x %d pixels has\n", static_cast<int>(levels & 0x7FFFFFFF),
               GetWidth(), GetHeight());
        return OB_FAIL;
    }
    SetLevelCount(static_cast<int>(levels));
    SetBytesPerPixel(4);
    if (ReadFormat(fields) != OB_OK)
        return OB_FAIL;
    mDataBytes = std::max(stream->GetSize(), kFileHeaderBytes) - kFileHeaderBytes;
    const LevelLayout last = GetLevelLayout(GetLevelCount() - 1);
    const std::uint64_t needed = last.offset + static_cast<std::uint64_t>(last.rowBytes) * last.rows;
    if (needed > mDataBytes)
    {
        OB_LOG(L"DDS: %d levels need more data than the file's %d bytes\n", GetLevelCount(),
               static_cast<int>(mDataBytes));
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ImageDataDDS::Decode(int pitch, void* destination, HitMask* mask)
{
    return CopyLevel(0, pitch, static_cast<std::uint8_t*>(destination), mask);
}

OBResultEnum ImageDataDDS::DecodeLevel(int level, int pitch, void* destination)
{
    if (level < 1 || level >= GetLevelCount())
        return ImageData::DecodeLevel(level, pitch, destination);
    return CopyLevel(level, pitch, static_cast<std::uint8_t*>(destination), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ImageDataDDS::ReadFormat(const std::uint8_t* header)
{
    if ((U32At(header, kFormatFlagsAt) & kFourCcFlag) != 0)
    {
        switch (U32At(header, kFourCcAt))
        {
        case FourCc('D', 'X', 'T', '1'):
            SetPixelFormat(IMAGE_FORMAT_DXT1);
            return OB_OK;
        case FourCc('D', 'X', 'T', '3'):
            SetPixelFormat(IMAGE_FORMAT_DXT3);
            return OB_OK;
        case FourCc('D', 'X', 'T', '5'):
            SetPixelFormat(IMAGE_FORMAT_DXT5);
            return OB_OK;
        default:
            OB_LOG(L"DDS: only the DXT1, DXT3 and DXT5 compressions are read\n");
            return OB_FAIL;
        }
    }
    // Uncompressed pixels are taken as stored: four bytes, blue, green, red and alpha.
    if (U32At(header, kBitCountAt) != 32 || U32At(header, kRedMaskAt) != 0xFF0000u ||
        U32At(header, kGreenMaskAt) != 0xFF00u || U32At(header, kBlueMaskAt) != 0xFFu)
    {
        OB_LOG(L"DDS: uncompressed pixels are read only as 32-bit ARGB\n");
        return OB_FAIL;
    }
    SetPixelFormat(IMAGE_FORMAT_ARGB);
    return OB_OK;
}

ImageDataDDS::LevelLayout ImageDataDDS::GetLevelLayout(int level) const
{
    const unsigned blockBytes = DxtBlockBytes(GetPixelFormat());
    LevelLayout layout;
    for (int i = 0; i <= level; ++i)
    {
        layout.offset += static_cast<std::uint64_t>(layout.rowBytes) * layout.rows;
        const unsigned width = std::max(static_cast<unsigned>(GetWidth()) >> i, 1u);
        const unsigned height = std::max(static_cast<unsigned>(GetHeight()) >> i, 1u);
        layout.rowBytes = blockBytes == 0 ? width * 4 : (width + 3) / 4 * blockBytes;
        layout.rows = blockBytes == 0 ? height : (height + 3) / 4;
    }
    return layout;
}

OBResultEnum ImageDataDDS::CopyLevel(int level, int pitch, std::uint8_t* destination, HitMask* mask)
{
    const LevelLayout layout = GetLevelLayout(level);
    if (mStream == nullptr || CheckDestination(pitch, destination, layout.rowBytes, L"DDS") != OB_OK)
        return OB_FAIL;
    const auto start = static_cast<int>(kFileHeaderBytes + layout.offset);
    if (mStream->Seek(start, base::SEEK_FROM_BEGIN) != static_cast<unsigned>(start))
        return OB_FAIL;
    const bool blocks = DxtBlockBytes(GetPixelFormat()) != 0;
    for (unsigned row = 0; row < layout.rows; ++row)
    {
        std::uint8_t* target = destination + static_cast<std::size_t>(row) * static_cast<unsigned>(pitch);
        if (mStream->Read(target, layout.rowBytes) != layout.rowBytes)
        {
            OB_LOG(L"DDS: the data of level %d end early\n", level);
            return OB_FAIL;
        }
        if (mask == nullptr)
            continue;
        if (blocks)
            MaskBlockRow(target, row, *mask);
        else
            MaskArgbRow(target, row, *mask);
    }
    return OB_OK;
}

void ImageDataDDS::MaskArgbRow(const std::uint8_t* row, unsigned y, HitMask& mask) const
{
    const auto width = static_cast<unsigned>(GetWidth());
    for (unsigned x = 0; x < width; ++x)
        mask.Set(row[x * 4 + 3] > kAlphaThreshold, y * width + x);
}

void ImageDataDDS::MaskBlockRow(const std::uint8_t* row, unsigned blockRow, HitMask& mask) const
{
    const auto width = static_cast<unsigned>(GetWidth());
    const auto height = static_cast<unsigned>(GetHeight());
    const unsigned blockBytes = DxtBlockBytes(GetPixelFormat());
    // Blocks are counted whole, rounded up: the last column and row of blocks may reach past
    // the picture, and only their pixels inside it are masked.
    for (unsigned blockColumn = 0; blockColumn < (width + 3) / 4; ++blockColumn)
    {
        std::uint8_t alpha[16];
        DecodeDxtAlpha(GetPixelFormat(), row + blockColumn * blockBytes, alpha);
        for (unsigned i = 0; i < 16; ++i)
        {
            const unsigned x = blockColumn * 4 + i % 4;
            const unsigned y = blockRow * 4 + i / 4;
            if (x < width && y < height)
                mask.Set(alpha[i] > kAlphaThreshold, y * width + x);
        }
    }
}

} // namespace render
