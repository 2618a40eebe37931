#pragma once

#include "Core/Math/Vector3.h"

namespace math
{

/// A 4×4 float matrix stored row by row. Points are row vectors (point times matrix):
/// x' = x·m0 + y·m4 + z·m8 + m12, y' = x·m1 + y·m5 + z·m9 + m13, z' = x·m2 + y·m6 + z·m10 + m14;
/// the translation sits in elements 12 to 14. Operations that append (Translate, Scale, Rotate)
/// act after what the matrix already does.
class Matrix4
{
public:
    /// The identity when identity is true, else all zeros (for a matrix about to be filled).
    explicit Matrix4(bool identity = true);

    /// Makes this the identity.
    void SetIdentity();

    /// out := a × b; out may be a or b.
    static void Multiply(const Matrix4& a, const Matrix4& b, Matrix4& out);
    /// this × other.
    Matrix4 operator*(const Matrix4& other) const;
    /// this := this × other.
    Matrix4& operator*=(const Matrix4& other);

    /// Elements 12 to 14 := v.
    void SetTranslation(const Vector3& v);
    /// Elements 12 to 14 += v (appends a translation).
    void Translate(const Vector3& v);
    /// Elements 0, 5, 10 := v.x, v.y, v.z; the others stay.
    void SetScale(const Vector3& v);
    /// Columns 0, 1, 2 of every row, the translation row included, times v.x, v.y, v.z
    /// (appends a scale).
    void Scale(const Vector3& v);
    /// The upper 3×3 := the rotation by the angles v (radians): roll v.z first, then pitch v.x,
    /// then yaw v.y. Elements 3, 7, 11 and 12 to 15 stay.
    void SetRotation(const Vector3& v);
    /// out := a × (upper 3×3 of r); out keeps a's elements 3, 7, 11 and 15, and a's translation
    /// row is rotated. out may be a or r.
    static void MultiplyRotation(const Matrix4& a, const Matrix4& r, Matrix4& out);
    /// Appends the rotation of SetRotation (v).
    void Rotate(const Vector3& v);

    /// Transforms v in place (row-vector convention, no projective divide).
    void TransformPoint(Vector3& v) const;
    /// dst := src transformed (row-vector convention, no projective divide).
    void TransformPointTo(const Vector3& src, Vector3& dst) const;

    float m[16]; ///< elements, row by row
};

} // namespace math
