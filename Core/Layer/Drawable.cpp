#include "Core/Layer/Drawable.h"

#include "Core/Math/Matrix4.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace layer
{

namespace
{

/// True when box is the empty box (both corners at their sentinels).
bool IsEmptyBox(const math::BoundingBox& box)
{
    return box.min == math::Vector3(FLT_MAX, FLT_MAX, FLT_MAX) &&
           box.max == math::Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
}

/// Stores value into field when it differs; true when it did.
bool StoreChanged(float& field, float value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

/// Stores each component of value that differs from field's; true when any did.
bool StoreChanged(math::Vector3& field, const math::Vector3& value)
{
    const bool x = StoreChanged(field.x, value.x);
    const bool y = StoreChanged(field.y, value.y);
    const bool z = StoreChanged(field.z, value.z);
    return x || y || z;
}

/// Scales the box's extent on one axis; a negative factor swaps the ends so that min stays below max.
void ScaleAxis(float& min, float& max, float factor)
{
    if (factor == 1.0f)
        return;
    min *= factor;
    max *= factor;
    if (min > max)
        std::swap(min, max);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Placement

void Drawable::SetX(float x)
{
    if (StoreChanged(mPosition.x, x))
        MarkMoved();
}

void Drawable::SetY(float y)
{
    if (StoreChanged(mPosition.y, y))
        MarkMoved();
}

void Drawable::SetPosition(const math::Vector3& position)
{
    if (position == mPosition)
        return;
    mPosition = position;
    MarkMoved();
}

void Drawable::SetRotation(float angle)
{
    if (StoreChanged(mRotation.z, angle))
        MarkMoved();
}

void Drawable::SetScaleX(float factor)
{
    if (StoreChanged(mScale.x, factor))
        MarkMoved();
}

void Drawable::SetScale(const math::Vector3& scale)
{
    if (StoreChanged(mScale, scale))
        MarkMoved();
}

void Drawable::SetRotationAngles(const math::Vector3& angles)
{
    if (StoreChanged(mRotation, angles))
        MarkMoved();
}

bool Drawable::Is2D() const
{
    return std::fabs(mRotation.x) <= kAngleTolerance && std::fabs(mRotation.y) <= kAngleTolerance;
}

void SetLayerX(Drawable& drawable, float x)
{
    drawable.SetX(x);
}

void SetLayerY(Drawable& drawable, unsigned y)
{
    drawable.SetY(static_cast<float>(y));
}

// ---------------------------------------------------------------------------------------------
// Transform and bounds

void Drawable::BuildTransform(const math::Transform& parent)
{
    mTransform.Reset();
    if (mScale.x != 1.0f || mScale.y != 1.0f || mScale.z != 1.0f)
        mTransform.Scale(mScale.x, mScale.y, mScale.z);
    if (mRotation.x != 0.0f || mRotation.y != 0.0f || mRotation.z != 0.0f)
        mTransform.Rotate(mRotation.x, mRotation.y, mRotation.z);
    if (mPosition.x != 0.0f || mPosition.y != 0.0f || mPosition.z != 0.0f)
        mTransform.Translate(mPosition.x, mPosition.y, mPosition.z);
    mTransform.Append(parent);
    mTransformActive = true;
}

void Drawable::UpdateParentBox()
{
    mParentBox = mSubtreeBox;
    if (IsEmptyBox(mParentBox))
        return;
    math::BoundingBox& box = mParentBox;
    ScaleAxis(box.min.x, box.max.x, mScale.x);
    ScaleAxis(box.min.y, box.max.y, mScale.y);
    ScaleAxis(box.min.z, box.max.z, mScale.z);
    if (!Is2D())
    {
        math::Matrix4 rotation;
        rotation.SetRotation(mRotation);
        math::BoundingBox rotated;
        for (int i = 0; i < 8; ++i)
        {
            math::Vector3 corner = box.GetCorner(i);
            rotation.TransformPoint(corner);
            rotated.Extend(corner);
        }
        box = rotated;
    }
    else if (std::fabs(mRotation.z) > kAngleTolerance)
    {
        const float c = std::cos(mRotation.z);
        const float s = std::sin(mRotation.z);
        const math::Vector3 corners[4] = {{box.min.x, box.min.y, box.min.z},
                                          {box.max.x, box.min.y, box.min.z},
                                          {box.max.x, box.max.y, box.max.z},
                                          {box.min.x, box.max.y, box.max.z}};
        math::BoundingBox rotated;
        for (const math::Vector3& corner : corners)
            rotated.Extend({corner.x * c - corner.y * s, corner.x * s + corner.y * c, corner.z});
        box = rotated;
    }
    box.min += mPosition;
    box.max += mPosition;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Drawable::MarkMoved()
{
    mTransformActive = true;
    mBoundsValid = false;
}

} // namespace layer
