#pragma once

#include "Platform/D3D9/Types.h"

#include <vector>

namespace d3d9
{

/// Where the vertex programs read each part of a vertex (their input locations).
enum class VertexInput : UINT
{
    Position = 0,
    Normal = 1,
    Diffuse = 2,
    Specular = 3,
    TexCoord0 = 4, ///< texture-coordinate set i is read at TexCoord0 + i
};

/// One part of a vertex as a flexible vertex format lays it out.
struct VertexElement
{
    UINT location;   ///< the program input (VertexInput)
    UINT components; ///< floats, or 4 bytes for a colour
    bool isColor;    ///< a 0xAARRGGBB word read as four normalised channels (r, g, b, a)
    UINT offset;     ///< bytes from the vertex start
};

/// The layout of a flexible vertex format: its elements in memory order and its size.
struct FvfLayout
{
    std::vector<VertexElement> elements;
    UINT stride = 0; ///< bytes per vertex
};

/// Decodes FVF bits into a layout: an XYZ or XYZW position, then optional normal, diffuse and
/// specular colours and up to eight texture-coordinate sets of 1 to 4 floats. Returns false for
/// a format without a position or with bits outside these.
bool DecodeFvf(DWORD fvf, FvfLayout& layout);

} // namespace d3d9
