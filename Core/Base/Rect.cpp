#include "Core/Base/Rect.h"

#include <algorithm>
#include <cstdint>

namespace base
{

namespace
{

/// The far edge (left + width) without overflowing int.
std::int64_t FarEdge(int start, int size)
{
    return static_cast<std::int64_t>(start) + size;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Rect::Union(const Rect& a, const Rect& b, Rect& out)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const std::int64_t right = std::max(FarEdge(a.x, a.w), FarEdge(b.x, b.w));
    const std::int64_t bottom = std::max(FarEdge(a.y, a.h), FarEdge(b.y, b.h));
    out = Rect(left, top, static_cast<int>(right - left), static_cast<int>(bottom - top));
}

} // namespace base
