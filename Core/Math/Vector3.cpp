#include "Core/Math/Vector3.h"

#include <cmath>

namespace math
{

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

Vector3& Vector3::operator+=(const Vector3& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

Vector3& Vector3::operator-=(const Vector3& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}

Vector3& Vector3::operator*=(float factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

Vector3& Vector3::operator/=(float divisor)
{
    if (divisor == 0.0f)
        return *this;
    x /= divisor;
    y /= divisor;
    z /= divisor;
    return *this;
}

Vector3 Vector3::operator+(const Vector3& other) const
{
    Vector3 result = *this;
    return result += other;
}

Vector3 Vector3::operator-(const Vector3& other) const
{
    Vector3 result = *this;
    return result -= other;
}

Vector3 Vector3::operator*(float factor) const
{
    Vector3 result = *this;
    return result *= factor;
}

bool Vector3::operator==(const Vector3& other) const
{
    return std::fabs(x - other.x) <= kEqualityTolerance && std::fabs(y - other.y) <= kEqualityTolerance &&
           std::fabs(z - other.z) <= kEqualityTolerance;
}

bool Vector3::operator!=(const Vector3& other) const
{
    return !(*this == other);
}

float Vector3::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void Vector3::Normalize()
{
    *this /= Length();
}

} // namespace math
