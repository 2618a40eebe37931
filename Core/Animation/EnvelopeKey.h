#pragma once

#include <cstdint>

namespace animation
{

/// Shapes of the span that ends at a key.
enum EnvelopeShape : std::uint32_t
{
    SHAPE_TCB = 0,       ///< Kochanek-Bartels: tension, continuity, bias in p0, p1, p2
    SHAPE_HERMITE = 1,   ///< Hermite: incoming tangent p0, outgoing tangent p1
    SHAPE_BEZIER = 2,    ///< Bezier, evaluated like Hermite
    SHAPE_LINEAR = 3,    ///< a straight line from the previous key
    SHAPE_STEPPED = 4,   ///< the previous key's value up to this key
    SHAPE_BEZIER_2D = 5, ///< 2D Bezier: incoming (p0 time, p1 value), outgoing (p2 time, p3 value) handles
};

/// One key of an envelope, as stored: 36 bytes, little-endian.
struct EnvelopeKey
{
    /// The size of a stored key in bytes.
    static constexpr unsigned kStoredSize = 36;

    float value = 0.0f;      ///< the value at the key
    float time = 0.0f;       ///< the key's time in seconds
    std::uint32_t shape = 0; ///< the shape (EnvelopeShape) of the span ending at this key
    float p0 = 0.0f;         ///< TCB tension; incoming tangent; 2D Bezier incoming time offset
    float p1 = 0.0f;         ///< TCB continuity; outgoing tangent; 2D Bezier incoming value offset
    float p2 = 0.0f;         ///< TCB bias; 2D Bezier outgoing time offset
    float p3 = 0.0f;         ///< 2D Bezier outgoing value offset
    float unused0 = 0.0f;    ///< stored, not used by evaluation
    float unused1 = 0.0f;    ///< stored, not used by evaluation
};

} // namespace animation
