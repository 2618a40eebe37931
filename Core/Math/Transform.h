#pragma once

#include "Core/Math/Matrix4.h"
#include "Core/Math/Vector3.h"

namespace math
{

/// A 3D transform kept as parameters (pre-translation, a scale or a rotation, post-translation)
/// for as long as they can express it, and turned into a Matrix4 only when asked.
///
/// Without general mode a point is moved by the pre-translation, then scaled or rotated (never
/// both), then moved by the post-translation. A sequence the parameters cannot express switches
/// on general mode: from then on the matrix is the authority and every operation multiplies it
/// directly. Every operation appends: it acts after the earlier ones. The matrix follows the
/// row-vector convention of Matrix4 (point times matrix).
class Transform
{
public:
    /// The identity: no parameter in use, identity matrix, rebuilt on the first GetMatrix.
    Transform();
    /// Copies the flags, the parameters, the matrix and whether it is up to date.
    Transform(const Transform& other) = default;
    /// Copies the flags, the parameters, the matrix and whether it is up to date.
    Transform& operator=(const Transform& other) = default;

    /// Back to the identity parameters, general mode off; the matrix is rebuilt on the next Update.
    void Reset();
    /// Moves by (x, y, z) after the earlier operations.
    void Translate(float x, float y, float z);
    /// Rotates by the Euler angles (x, y, z) (radians, as Matrix4::SetRotation) after the earlier
    /// operations; a second rotation, or one after a scale, switches to general mode.
    void Rotate(float x, float y, float z);
    /// Scales by (x, y, z) after the earlier operations; after a rotation or a post-translation,
    /// or with a negative factor, switches to general mode.
    void Scale(float x, float y, float z);
    /// Rebuilds the matrix from the parameters when they changed since the last build.
    void Update() const;
    /// The up-to-date matrix.
    const Matrix4& GetMatrix() const;
    /// Appends other: the result maps a point through this transform, then through other.
    void Append(const Transform& other);
    /// out := in through the transform; in and out may be the same vector. Translation-only and
    /// scale-only transforms are applied from their parameters, without the matrix.
    void TransformPoint(const Vector3& in, Vector3& out) const;

    /// True once the matrix itself is the authority.
    bool IsGeneral() const { return mGeneral; }
    /// True when the rotation parameter is in use (its meaning ends with general mode).
    bool IsRotated() const { return mRotated; }
    /// True when the scale parameter is in use (its meaning ends with general mode).
    bool IsScaled() const { return mScaled; }
    /// The translation applied before the scale or rotation.
    const Vector3& GetPreTranslation() const { return mPreTranslation; }
    /// The translation applied after the scale or rotation.
    const Vector3& GetPostTranslation() const { return mPostTranslation; }
    /// The scale parameter.
    const Vector3& GetScale() const { return mScale; }

private:
    /// Switches on general mode with the matrix built from the current parameters.
    void EnterGeneralMode();

    bool mGeneral = false;
    bool mRotated = false;
    bool mScaled = false;
    Vector3 mPreTranslation;
    Vector3 mPostTranslation;
    Vector3 mScale{1.0f, 1.0f, 1.0f};
    Vector3 mRotation;
    mutable Matrix4 mMatrix;    ///< a cache of the parameters outside general mode
    mutable bool mDirty = true; ///< the parameters changed since the matrix was built
};

} // namespace math
