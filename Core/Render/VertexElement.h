#pragma once

#include <string>

namespace render
{

/// What a vertex element holds; decides its flexible-vertex-format bits.
enum VertexElementUsage
{
    VERTEX_USAGE_POSITION_XYZ = 0,  ///< x, y, z
    VERTEX_USAGE_POSITION_XYZW = 1, ///< x, y, z, w
    VERTEX_USAGE_NORMAL = 2,        ///< a normal
    VERTEX_USAGE_DIFFUSE = 3,       ///< the diffuse colour word
    VERTEX_USAGE_SPECULAR = 4,      ///< the specular colour word
    VERTEX_USAGE_TEXCOORD = 5,      ///< one set of texture coordinates
};

/// One field of a vertex record as the device sees it.
struct VertexElement
{
    std::string name;        ///< the element's name ("pos", "diff", "spec", "tutv")
    unsigned components = 0; ///< how many values it holds
    unsigned size = 0;       ///< its size in bytes
    unsigned offset = 0;     ///< its offset in the record
};

} // namespace render
