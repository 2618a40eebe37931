#pragma once

namespace math
{

/// A colour of four float channels, each 0 to 1.
class Color
{
public:
    /// All four channels 0.
    Color() = default;
    /// A colour with the given channels.
    Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    /// Unpacks 0xAARRGGBB: each 8-bit channel divided by 255.
    void SetARGB(unsigned argb);
    /// Packs into 0xAARRGGBB: each channel times 255, truncated toward zero, low 8 bits kept.
    unsigned ToARGB() const;

    float r = 0.0f; ///< red
    float g = 0.0f; ///< green
    float b = 0.0f; ///< blue
    float a = 0.0f; ///< alpha
};

} // namespace math
