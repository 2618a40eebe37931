#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <string>

namespace base
{
class Stream;
}

namespace render
{

class HitMask;

/// How decoded pixels are stored.
enum ImagePixelFormatEnum
{
    IMAGE_FORMAT_ARGB = 0, ///< 32-bit 0xAARRGGBB pixels
    IMAGE_FORMAT_DXT1 = 1, ///< 4 × 4 blocks of 8 bytes
    IMAGE_FORMAT_DXT3 = 2, ///< 4 × 4 blocks of 16 bytes, explicit alpha
    IMAGE_FORMAT_DXT5 = 3, ///< 4 × 4 blocks of 16 bytes, interpolated alpha
};

/// A decoder of one picture: Load reads the header (or the whole picture) from a stream, then a
/// texture of the decoder's size, format and level count is created and locked, and Decode
/// writes the pixels into it and fills the texture's hit mask. The stream belongs to the caller
/// and must outlive the decoder.
class ImageData : public base::NoCopy
{
public:
    /// The longest side a decoder accepts, in pixels.
    static constexpr int kMaxSide = 16384;

    ImageData() = default;
    /// Releases what the decoder holds.
    virtual ~ImageData() = default;

    /// Reads the picture's description from stream; extension is the file's (".png"). OB_FAIL,
    /// logged, when the picture cannot be read: such a decoder must not be decoded.
    virtual OBResultEnum Load(base::Stream* stream, const std::wstring& extension) = 0;
    /// Writes the top level's pixels into destination, rows pitch bytes apart (for DXT, rows of
    /// 4 × 4 blocks), and sets or clears the mask bit of every pixel (the mask holds width ×
    /// height bits). OB_FAIL when the data cannot be read or a row does not fit the pitch.
    virtual OBResultEnum Decode(int pitch, void* destination, HitMask* mask) = 0;
    /// Writes level (1 to the level count − 1) of a mip chain like Decode, without a mask.
    /// OB_FAIL for a decoder of one level.
    virtual OBResultEnum DecodeLevel(int level, int pitch, void* destination);
    /// Bytes of 32-bit pixels of the top level: width × height × 4.
    virtual unsigned GetDataSize() const;

    /// The width in pixels.
    int GetWidth() const { return mWidth; }
    /// The height in pixels.
    int GetHeight() const { return mHeight; }
    /// Bytes per pixel: 4 once loaded.
    int GetBytesPerPixel() const { return mBytesPerPixel; }
    /// Levels of the mip chain: 1 unless the file holds more.
    int GetLevelCount() const { return mLevelCount; }
    /// An ImagePixelFormatEnum.
    int GetPixelFormat() const { return mPixelFormat; }

protected:
    /// Stores the picture's size after checking it: OB_FAIL, logged with what, for a side that is
    /// not within 1 to kMaxSide.
    OBResultEnum SetSize(int width, int height, const wchar_t* what);
    /// Stores the bytes per pixel.
    void SetBytesPerPixel(int bytes) { mBytesPerPixel = bytes; }
    /// Stores the number of levels.
    void SetLevelCount(int levels) { mLevelCount = levels; }
    /// Stores the pixel format (an ImagePixelFormatEnum).
    void SetPixelFormat(int format) { mPixelFormat = format; }
    /// Logs and answers OB_FAIL when a destination cannot take rows of rowBytes bytes.
    static OBResultEnum CheckDestination(int pitch, const void* destination, unsigned rowBytes, const wchar_t* what);

private:
    int mWidth = 0;
    int mHeight = 0;
    int mBytesPerPixel = 0;
    int mLevelCount = 1;
    int mPixelFormat = IMAGE_FORMAT_ARGB;
};

} // namespace render
