#pragma once

namespace math
{

/// A 3D point or direction of floats; equality is tolerant (see operator==).
class Vector3
{
public:
    /// Largest difference per component that still counts as equal.
    static constexpr float kEqualityTolerance = 0.0002f;

    /// The zero vector.
    Vector3() = default;
    /// A vector with the given components.
    Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    /// Adds another vector component by component.
    Vector3& operator+=(const Vector3& other);
    /// Subtracts another vector component by component.
    Vector3& operator-=(const Vector3& other);
    /// Multiplies every component by a factor.
    Vector3& operator*=(float factor);
    /// Divides every component by a divisor; a divisor of exactly 0 leaves the vector unchanged.
    Vector3& operator/=(float divisor);

    /// The component-wise sum.
    Vector3 operator+(const Vector3& other) const;
    /// The component-wise difference.
    Vector3 operator-(const Vector3& other) const;
    /// The vector multiplied by a factor.
    Vector3 operator*(float factor) const;

    /// True when every component differs by at most kEqualityTolerance.
    bool operator==(const Vector3& other) const;
    /// The negation of operator==.
    bool operator!=(const Vector3& other) const;

    /// The Euclidean length.
    float Length() const;
    /// Divides by the length; a zero-length vector stays unchanged.
    void Normalize();

    float x = 0.0f; ///< x component
    float y = 0.0f; ///< y component
    float z = 0.0f; ///< z component
};

} // namespace math
