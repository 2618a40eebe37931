#include "Core/Math/Transform2D.h"

#include <cmath>

namespace math
{

namespace
{

bool IsZero(const Vector2& v)
{
    return v.x == 0.0f && v.y == 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

Transform2D::Transform2D() : mMatrix(false)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Transform2D::Translate(float dx, float dy)
{
    if (mGeneral)
    {
        TranslateMatrix(dx, dy);
        return;
    }
    mDirty = true;
    Vector2& translation = (mRotated || mScaled) ? mPostTranslation : mPreTranslation;
    translation.x += dx;
    translation.y += dy;
}

void Transform2D::Rotate(float angle)
{
    // Angles add up only while nothing follows the rotation: after a scale or a post-translation
    // the new rotation must act on them too, which only the matrix can express.
    if (!mGeneral && !mScaled && IsZero(mPostTranslation))
    {
        mAngle += angle;
        mRotated = true;
        mDirty = true;
        return;
    }
    EnterGeneralMode();
    RotateMatrix(angle);
}

void Transform2D::Scale(float sx, float sy)
{
    // The parameters hold scale-then-post-translate with no pre-translation, so a further scale
    // multiplies in only when nothing sits on either side of the scale. Negative factors are
    // allowed for a single mirror in x.
    const bool mirrorsOnce = sx * mScale.x == -1.0f;
    const bool fastPath = !mGeneral && !mRotated && IsZero(mPreTranslation) && IsZero(mPostTranslation) && sy >= 0.0f &&
                          (sx >= 0.0f || mirrorsOnce);
    if (fastPath)
    {
        mScale.x *= sx;
        mScale.y *= sy;
        mScaled = true;
        mDirty = true;
        return;
    }
    EnterGeneralMode();
    Matrix3 scale;
    scale.m[0] = sx;
    scale.m[4] = sy;
    Matrix3::Multiply(scale, mMatrix, mMatrix);
}

void Transform2D::RotateMatrix(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Matrix3 rotation;
    rotation.m[0] = c;
    rotation.m[1] = s;
    rotation.m[3] = -s;
    rotation.m[4] = c;
    Matrix3::Multiply(rotation, mMatrix, mMatrix);
}

void Transform2D::Update()
{
    if (!mDirty)
        return;
    mDirty = false;
    mMatrix.SetIdentity();
    mMatrix.m[2] = mPreTranslation.x;
    mMatrix.m[5] = mPreTranslation.y;
    if (mScaled)
    {
        mMatrix.m[0] = mScale.x;
        mMatrix.m[4] = mScale.y;
    }
    else if (mRotated)
    {
        RotateMatrix(mAngle);
    }
    if (!IsZero(mPostTranslation))
        TranslateMatrix(mPostTranslation.x, mPostTranslation.y);
}

const Matrix3& Transform2D::GetMatrix()
{
    Update();
    return mMatrix;
}

void Transform2D::SetMatrix(const Matrix3& matrix)
{
    mMatrix = matrix;
}

// ---------------------------------------------------------------------------------------------
// Private helpers
// ---------------------------------------------------------------------------------------------

void Transform2D::EnterGeneralMode()
{
    if (mGeneral)
        return;
    mGeneral = true;
    Update();
}

void Transform2D::TranslateMatrix(float dx, float dy)
{
    Matrix3 translation;
    translation.m[2] = dx;
    translation.m[5] = dy;
    Matrix3::Multiply(translation, mMatrix, mMatrix);
}

} // namespace math
