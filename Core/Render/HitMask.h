#pragma once

#include <cstdint>
#include <vector>

namespace render
{

/// One bit per pixel of a picture telling whether the pixel is opaque enough to be hit. Pixel
/// (x, y) of a picture w pixels wide is bit y × w + x; bit i is bit i mod 8, counted from the
/// least significant, of byte i / 8.
class HitMask
{
public:
    /// An empty mask.
    HitMask() = default;

    /// Makes room for bits bits (0 frees the memory). With keep, the bytes both sizes share
    /// survive; every other byte starts cleared.
    void Resize(unsigned bits, bool keep);
    /// Sets bit index to value; an index past the mask is ignored.
    void Set(bool value, unsigned index);
    /// Bit index; false past the mask.
    bool Get(unsigned index) const;
    /// The bit of pixel (x, y) of a picture of width × height pixels; false outside the picture
    /// or the mask.
    bool GetPixel(int x, int y, unsigned width, unsigned height) const;

    /// The number of bits the mask holds.
    unsigned GetSize() const { return mBits; }
    /// True when the mask holds no bits.
    bool IsEmpty() const { return mBits == 0; }

private:
    std::vector<std::uint8_t> mBytes;
    unsigned mBits = 0;
};

} // namespace render
