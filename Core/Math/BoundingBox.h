#pragma once

#include "Core/Math/Vector3.h"

namespace math
{

/// An axis-aligned 3D box given by its minimum and maximum corners.
class BoundingBox
{
public:
    /// The empty box (see SetEmpty).
    BoundingBox();

    /// Makes the box empty: min at the largest float, max at its negative, so that the first
    /// Extend or Merge yields exactly what is added.
    void SetEmpty();
    /// Grows the box to hold another box (component-wise min of mins, max of maxes).
    void Merge(const BoundingBox& other);
    /// Grows the box to hold a point.
    void Extend(const Vector3& point);
    /// Corner 0 to 7: 0-3 walk the bottom face (min y) as (min, min), (min, max), (max, max),
    /// (max, min) in (x, z); 4-7 the top face (max y) in the same order. Any other index gives
    /// (0, 0, 0).
    Vector3 GetCorner(int index) const;

    Vector3 min; ///< the minimum corner
    Vector3 max; ///< the maximum corner
};

} // namespace math
