#include "Core/Math/BoundingBox.h"

#include <algorithm>
#include <limits>

namespace math
{

namespace
{

Vector3 ComponentMin(const Vector3& a, const Vector3& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 ComponentMax(const Vector3& a, const Vector3& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

BoundingBox::BoundingBox()
{
    SetEmpty();
}

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void BoundingBox::SetEmpty()
{
    const float largest = std::numeric_limits<float>::max();
    min = {largest, largest, largest};
    max = {-largest, -largest, -largest};
}

void BoundingBox::Merge(const BoundingBox& other)
{
    min = ComponentMin(min, other.min);
    max = ComponentMax(max, other.max);
}

void BoundingBox::Extend(const Vector3& point)
{
    min = ComponentMin(min, point);
    max = ComponentMax(max, point);
}

Vector3 BoundingBox::GetCorner(int index) const
{
    // clang-format off
    switch (index)
    {
    case 0: return {min.x, min.y, min.z};
    case 1: return {min.x, min.y, max.z};
    case 2: return {max.x, min.y, max.z};
    case 3: return {max.x, min.y, min.z};
    case 4: return {min.x, max.y, min.z};
    case 5: return {min.x, max.y, max.z};
    case 6: return {max.x, max.y, max.z};
    case 7: return {max.x, max.y, min.z};
    default: return {};
    }
    // clang-format on
}

} // namespace math
