#pragma once

namespace math
{

/// A 3×3 float matrix stored row by row. Points are column vectors (x, y, 1):
/// x' = m0·x + m1·y + m2, y' = m3·x + m4·y + m5; the translation sits in elements 2 and 5.
class Matrix3
{
public:
    /// The identity when identity is true, else all zeros.
    explicit Matrix3(bool identity = true);

    /// Makes this the identity.
    void SetIdentity();

    /// out := a × b (row-by-column product); out may be a or b.
    static void Multiply(const Matrix3& a, const Matrix3& b, Matrix3& out);

    float m[9]; ///< elements, row by row
};

} // namespace math
