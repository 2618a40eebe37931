#include "Platform/D3D9/TexelCentres.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace d3d9
{

namespace
{

/// How far from a whole number a corner may compute and still count as on it: far below what
/// moves a bilinear weight, far above the rounding of single-precision projections.
constexpr double kTolerance = 1.0 / 4096.0;

/// A draw whose first kSampledTriangles triangles cover less than kLeastArea pixels each on
/// average is given up: nearest sampling saves too little there to repay reading the vertices.
constexpr std::uint64_t kSampledTriangles = 64;
constexpr double kLeastArea = 32;

/// Beyond this, coordinates count as on no corner.
constexpr double kLargest = 1e9;

/// Adding and taking away 1.5 × 2^52 rounds a smaller double to the nearest whole number.
constexpr double kRounder = 6755399441055744.0;

/// The value snapped to the whole number it lies on; false when it lies on none (or is NaN). No
/// branch: the check runs for every vertex of a draw.
bool Snap(double& value)
{
    const double whole = (value + kRounder) - kRounder;
    const bool on = (std::abs(value - whole) <= kTolerance) & (std::abs(value) < kLargest);
    value = whole;
    return on;
}

/// Whether, along one axis, the texel coordinate t moves one texel a pixel with the screen
/// coordinate p from the first corner to the two others (either way, the same for both).
bool UnitSlope(double p0, double p1, double p2, double t0, double t1, double t2)
{
    const double dp1 = p1 - p0;
    const double dp2 = p2 - p0;
    const double dt1 = t1 - t0;
    const double dt2 = t2 - t0;
    const double along = dp1 != 0 ? dp1 : dp2;
    if (along == 0)
        return true; // no width along the axis: the triangle covers no pixel
    const double slope = (dp1 != 0 ? dt1 : dt2) == along ? 1 : -1;
    return dt1 == slope * dp1 && dt2 == slope * dp2;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TexelCentres::TexelCentres(const std::array<std::array<float, 4>, 4>& projection, const D3DVIEWPORT9& viewport,
                           UINT width, UINT height)
    : mWidth(width), mHeight(height)
{
    // Pixel centres lie on whole numbers of the viewport, so pixel corners on halves: shifted by
    // half a pixel, corners are whole. Rows go down the screen.
    mScaleX = 0.5 * viewport.Width;
    mOffsetX = mScaleX + viewport.X + 0.5;
    mScaleY = -0.5 * viewport.Height;
    mOffsetY = 0.5 * viewport.Height + viewport.Y + 0.5;
    for (std::size_t column = 0; column < projection.size(); ++column)
    {
        for (std::size_t row = 0; row < projection[column].size(); ++row)
            mProjection[column][row] = projection[column][row];
    }
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool TexelCentres::Hold(const Vertices& vertices, const Indices& indices, UINT first, UINT count) const
{
    // A quad's two triangles share two corners: each triangle looks for its vertices among the
    // last one's before placing them.
    std::array<Seen, 6> slots;
    Seen* last = slots.data();
    Seen* current = slots.data() + 3;
    last[0].vertex = last[1].vertex = last[2].vertex = -1;
    double area = 0;
    for (std::uint64_t triangle = 0; triangle < count; ++triangle)
    {
        for (std::uint64_t k = 0; k < 3; ++k)
        {
            Seen& seen = current[k];
            if (!VertexAt(indices, first + triangle * 3 + k, seen.vertex))
                return false;
            const Seen* known = seen.vertex == last[0].vertex   ? &last[0]
                                : seen.vertex == last[1].vertex ? &last[1]
                                : seen.vertex == last[2].vertex ? &last[2]
                                                                : nullptr;
            if (known != nullptr)
                seen.corner = known->corner;
            else if (!Place(vertices, seen.vertex, seen.corner))
                return false;
        }
        if (!OneToOne(current[0].corner, current[1].corner, current[2].corner))
            return false;
        area += Area(current[0].corner, current[1].corner, current[2].corner);
        if (triangle + 1 == kSampledTriangles && area < kLeastArea * kSampledTriangles)
            return false;
        std::swap(last, current);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private operations

bool TexelCentres::VertexAt(const Indices& indices, std::uint64_t at, std::int64_t& vertex)
{
    if (indices.bytes == nullptr)
    {
        vertex = static_cast<std::int64_t>(at);
        return true;
    }
    if ((at + 1) * indices.indexSize > indices.size)
        return false;
    std::uint32_t index = 0;
    if (indices.indexSize == 4)
    {
        std::memcpy(&index, indices.bytes + at * 4, 4);
    }
    else
    {
        std::uint16_t shortIndex = 0;
        std::memcpy(&shortIndex, indices.bytes + at * 2, 2);
        index = shortIndex;
    }
    vertex = static_cast<std::int64_t>(index) + indices.baseVertex;
    return vertex >= 0;
}

bool TexelCentres::Place(const Vertices& vertices, std::int64_t vertex, Corner& corner) const
{
    const bool withW = vertices.positionComponents == 4;
    if ((!withW && vertices.positionComponents != 3) || vertices.stride == 0 ||
        static_cast<std::uint64_t>(vertex) >= vertices.size / vertices.stride)
        return false; // also keeps the start below from overflowing
    const std::size_t start = static_cast<std::size_t>(vertex) * vertices.stride;
    const std::size_t positionEnd = vertices.positionOffset + vertices.positionComponents * sizeof(float);
    const std::size_t texCoordEnd = vertices.texCoordOffset + 2 * sizeof(float);
    if (start + std::max(positionEnd, texCoordEnd) > vertices.size)
        return false;
    const std::uint8_t* position = vertices.bytes + start + vertices.positionOffset;
    const std::uint8_t* texCoord = vertices.bytes + start + vertices.texCoordOffset;
    float x = 0, y = 0, z = 0, w = 1, u = 0, v = 0;
    std::memcpy(&x, position, sizeof x);
    std::memcpy(&y, position + 4, sizeof y);
    std::memcpy(&z, position + 8, sizeof z);
    if (withW)
        std::memcpy(&w, position + 12, sizeof w);
    std::memcpy(&u, texCoord, sizeof u);
    std::memcpy(&v, texCoord + 4, sizeof v);

    const auto project = [&](const std::array<double, 4>& column)
    { return x * column[0] + y * column[1] + z * column[2] + w * column[3]; };
    corner.w = project(mProjection[3]);
    if (!(corner.w > 0))
        return false;
    const double toNormal = corner.w == 1 ? 1 : 1 / corner.w;
    corner.x = project(mProjection[0]) * toNormal * mScaleX + mOffsetX;
    corner.y = project(mProjection[1]) * toNormal * mScaleY + mOffsetY;
    corner.u = u * mWidth;
    corner.v = v * mHeight;
    return Snap(corner.x) & Snap(corner.y) & Snap(corner.u) & Snap(corner.v);
}

double TexelCentres::Area(const Corner& a, const Corner& b, const Corner& c)
{
    return 0.5 * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

bool TexelCentres::OneToOne(const Corner& a, const Corner& b, const Corner& c)
{
    // Interpolation is affine on screen only where w is the same at every corner.
    return a.w == b.w && a.w == c.w && UnitSlope(a.x, b.x, c.x, a.u, b.u, c.u) &&
           UnitSlope(a.y, b.y, c.y, a.v, b.v, c.v);
}

} // namespace d3d9
