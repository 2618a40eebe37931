#include "Core/Math/Transform.h"

namespace math
{

namespace
{

/// True when every component is exactly zero.
bool IsZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

Transform::Transform() = default;

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Transform::Reset()
{
    mGeneral = false;
    mRotated = false;
    mScaled = false;
    mPreTranslation = Vector3();
    mPostTranslation = Vector3();
    mScale = Vector3(1.0f, 1.0f, 1.0f);
    mRotation = Vector3();
    mDirty = true;
}

void Transform::Translate(float x, float y, float z)
{
    if (mGeneral)
    {
        mMatrix.Translate({x, y, z});
        return;
    }
    mDirty = true;
    Vector3& translation = (mRotated || mScaled) ? mPostTranslation : mPreTranslation;
    translation += Vector3(x, y, z);
}

void Transform::Rotate(float x, float y, float z)
{
    // Euler angles do not add up, and a rotation after a scale is no longer a plain scale or
    // rotation: only the first rotation of an unscaled transform stays a parameter. Nothing
    // can sit in the post-translation yet, since only a scale or rotation puts it there.
    if (!mGeneral && !mRotated && !mScaled)
    {
        mRotation += Vector3(x, y, z);
        mRotated = true;
        mDirty = true;
        return;
    }
    EnterGeneralMode();
    mMatrix.Rotate({x, y, z});
}

void Transform::Scale(float x, float y, float z)
{
    // A scale multiplies into the parameter only when nothing follows the current scale: a
    // pre-translation is scaled with the point anyway, a post-translation is not.
    const bool fastPath = !mGeneral && !mRotated && IsZero(mPostTranslation) && x >= 0.0f && y >= 0.0f && z >= 0.0f;
    if (fastPath)
    {
        mScale.x *= x;
        mScale.y *= y;
        mScale.z *= z;
        mScaled = true;
        mDirty = true;
        return;
    }
    EnterGeneralMode();
    mMatrix.Scale({x, y, z});
}

void Transform::Update() const
{
    if (!mDirty)
        return;
    mDirty = false;
    mMatrix.SetIdentity();
    mMatrix.SetTranslation(mPreTranslation);
    if (mScaled)
        mMatrix.Scale(mScale);
    else if (mRotated)
        mMatrix.Rotate(mRotation);
    if (!IsZero(mPostTranslation))
        mMatrix.Translate(mPostTranslation);
}

const Matrix4& Transform::GetMatrix() const
{
    Update();
    return mMatrix;
}

void Transform::Append(const Transform& other)
{
    if (&other == this)
    {
        // Appending reads the other's parameters while changing this one's.
        const Transform copy = other;
        Append(copy);
        return;
    }
    if (other.mGeneral)
    {
        EnterGeneralMode();
        mMatrix *= other.GetMatrix();
        return;
    }
    if (!IsZero(other.mPreTranslation))
        Translate(other.mPreTranslation.x, other.mPreTranslation.y, other.mPreTranslation.z);
    if (other.mScaled)
        Scale(other.mScale.x, other.mScale.y, other.mScale.z);
    if (other.mRotated)
        Rotate(other.mRotation.x, other.mRotation.y, other.mRotation.z);
    if (!IsZero(other.mPostTranslation))
        Translate(other.mPostTranslation.x, other.mPostTranslation.y, other.mPostTranslation.z);
}

void Transform::TransformPoint(const Vector3& in, Vector3& out) const
{
    if (mGeneral || mRotated)
    {
        GetMatrix().TransformPointTo(in, out);
        return;
    }
    Vector3 result = in + mPreTranslation;
    if (mScaled)
    {
        result.x *= mScale.x;
        result.y *= mScale.y;
        result.z *= mScale.z;
    }
    out = result + mPostTranslation;
}

// ---------------------------------------------------------------------------------------------
// Private helpers
// ---------------------------------------------------------------------------------------------

void Transform::EnterGeneralMode()
{
    if (mGeneral)
        return;
    mGeneral = true;
    Update();
}

} // namespace math
