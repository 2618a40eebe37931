#include "Core/Math/Color.h"

namespace math
{

namespace
{

float UnpackChannel(unsigned argb, int shift)
{
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

/// The channel times 255, truncated toward zero, low 8 bits, placed at the shift. A value that
/// does not fit an int (or is not a number) packs as 0 rather than overflowing the conversion.
unsigned PackChannel(float value, int shift)
{
    const float scaled = value * 255.0f;
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f))
        return 0;
    return (static_cast<unsigned>(static_cast<int>(scaled)) & 0xFFu) << shift;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Color::SetARGB(unsigned argb)
{
    r = UnpackChannel(argb, 16);
    g = UnpackChannel(argb, 8);
    b = UnpackChannel(argb, 0);
    a = UnpackChannel(argb, 24);
}

unsigned Color::ToARGB() const
{
    return PackChannel(a, 24) | PackChannel(r, 16) | PackChannel(g, 8) | PackChannel(b, 0);
}

} // namespace math
