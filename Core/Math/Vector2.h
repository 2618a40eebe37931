#pragma once

namespace math
{

/// A 2D point or direction of floats.
class Vector2
{
public:
    /// The zero vector.
    Vector2() = default;
    /// A vector with the given components.
    Vector2(float x, float y) : x(x), y(y) {}

    float x = 0.0f; ///< horizontal component
    float y = 0.0f; ///< vertical component
};

} // namespace math
