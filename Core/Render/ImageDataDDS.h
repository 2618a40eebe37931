#pragma once

#include "Core/Render/ImageData.h"

#include <cstdint>

namespace render
{

/// A decoder of DirectDraw surface files ("DDS "): 32-bit A8R8G8B8 pixels or DXT1, DXT3 and DXT5
/// blocks, with their mip chain. The data reach the texture as stored (compressed formats stay
/// compressed); the hit mask is set where alpha is above 10.
///
/// Load checks every header field it uses against the file's size, so that Decode never reads
/// past the data of a level or writes past a row of the destination.
class ImageDataDDS : public ImageData
{
public:
    /// A decoder without a file.
    ImageDataDDS() = default;

    /// Reads and checks the magic and the 124-byte header. OB_FAIL, logged, for another magic, a
    /// short header, a side outside 1 to kMaxSide, more levels than the chain has, a FourCC other
    /// than DXT1/3/5, uncompressed pixels other than 32-bit ARGB, or data shorter than the levels.
    OBResultEnum Load(base::Stream* stream, const std::wstring& extension) override;
    /// Copies the top level row by row and fills the mask.
    OBResultEnum Decode(int pitch, void* destination, HitMask* mask) override;
    /// Copies level of the mip chain row by row.
    OBResultEnum DecodeLevel(int level, int pitch, void* destination) override;

    /// The bytes after the 128 bytes of magic and header.
    unsigned GetDataBytes() const { return mDataBytes; }

private:
    /// Where a level's data lie and how they are laid out.
    struct LevelLayout
    {
        std::uint64_t offset = 0; ///< from the first data byte
        unsigned rowBytes = 0;    ///< bytes of one row (of one row of blocks for DXT)
        unsigned rows = 0;        ///< rows (rows of blocks for DXT)
    };

    OBResultEnum ReadFormat(const std::uint8_t* header);
    LevelLayout GetLevelLayout(int level) const;
    OBResultEnum CopyLevel(int level, int pitch, std::uint8_t* destination, HitMask* mask);
    void MaskArgbRow(const std::uint8_t* row, unsigned y, HitMask& mask) const;
    void MaskBlockRow(const std::uint8_t* row, unsigned blockRow, HitMask& mask) const;

    base::Stream* mStream = nullptr;
    unsigned mDataBytes = 0;
};

} // namespace render
