#pragma once

#include "Core/Math/Matrix3.h"
#include "Core/Math/Vector2.h"

namespace math
{

/// A 2D transform kept as parameters (pre-translation, a rotation or a scale, post-translation)
/// for as long as they can express it, and turned into a Matrix3 only when asked.
///
/// Without general-matrix mode a point is moved by the pre-translation, then rotated or scaled,
/// then moved by the post-translation. A sequence the parameters cannot express switches on
/// general-matrix mode for good: from then on every operation multiplies the matrix directly,
/// acting after the earlier ones.
class Transform2D
{
public:
    /// The identity transform (zero matrix, rebuilt on the first GetMatrix).
    Transform2D();

    /// Moves by (dx, dy) after the earlier operations.
    void Translate(float dx, float dy);
    /// Rotates by angle (radians) after the earlier operations.
    void Rotate(float angle);
    /// Scales by (sx, sy) after the earlier operations; one mirror in x stays on the fast path.
    void Scale(float sx, float sy);
    /// Multiplies the matrix from the left by [cos, sin, 0; -sin, cos, 0; 0, 0, 1].
    void RotateMatrix(float angle);
    /// Rebuilds the matrix from the parameters when they changed.
    void Update();
    /// The up-to-date matrix.
    const Matrix3& GetMatrix();
    /// Copies a matrix in without touching the flags; while parameters are pending (outside
    /// general-matrix mode) the next Update rebuilds over it.
    void SetMatrix(const Matrix3& matrix);

    /// True once the matrix itself is the authority.
    bool IsGeneralMatrix() const { return mGeneral; }
    /// True when the rotation parameter is in use.
    bool IsRotated() const { return mRotated; }
    /// True when the scale parameter is in use.
    bool IsScaled() const { return mScaled; }
    /// The translation applied before the rotation or scale.
    const Vector2& GetPreTranslation() const { return mPreTranslation; }
    /// The translation applied after the rotation or scale.
    const Vector2& GetPostTranslation() const { return mPostTranslation; }
    /// The scale parameter.
    const Vector2& GetScale() const { return mScale; }

private:
    /// Switches on general-matrix mode with the matrix built from the current parameters.
    void EnterGeneralMode();
    /// The matrix becomes T(dx, dy) × matrix.
    void TranslateMatrix(float dx, float dy);

    Matrix3 mMatrix;
    bool mDirty = true;
    bool mGeneral = false;
    bool mRotated = false;
    bool mScaled = false;
    Vector2 mPreTranslation;
    Vector2 mPostTranslation;
    Vector2 mScale{1.0f, 1.0f};
    float mAngle = 0.0f;
};

} // namespace math
