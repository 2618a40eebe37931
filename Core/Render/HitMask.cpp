#include "Core/Render/HitMask.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Public operations

void HitMask::Resize(unsigned bits, bool keep)
{
    const std::size_t bytes = (static_cast<std::size_t>(bits) + 7) / 8;
    if (!keep)
        mBytes.clear();
    mBytes.resize(bytes, 0);
    if (bytes == 0)
        mBytes.shrink_to_fit();
    // Bits past the new end of a kept last byte belong to no pixel any more.
    if (keep && bits % 8 != 0)
        mBytes.back() &= static_cast<std::uint8_t>((1u << (bits % 8)) - 1);
    mBits = bits;
}

void HitMask::Set(bool value, unsigned index)
{
    if (index >= mBits)
        return;
    const auto bit = static_cast<std::uint8_t>(1u << (index % 8));
    if (value)
        mBytes[index / 8] |= bit;
    else
        mBytes[index / 8] &= static_cast<std::uint8_t>(~bit);
}

bool HitMask::Get(unsigned index) const
{
    return index < mBits && (mBytes[index / 8] & (1u << (index % 8))) != 0;
}

bool HitMask::GetPixel(int x, int y, unsigned width, unsigned height) const
{
    if (x < 0 || y < 0 || static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height)
        return false;
    const std::uint64_t index = static_cast<std::uint64_t>(y) * width + static_cast<unsigned>(x);
    return index < mBits && Get(static_cast<unsigned>(index));
}

} // namespace render
