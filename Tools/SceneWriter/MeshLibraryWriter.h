#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes mesh libraries (".lib") in the form the engine reads them (lightwave::MeshLibrary).
// Values are written as given, unchecked, so that tests can write broken files too.

namespace scenewriter
{

/// A vertex as stored: position and texture coordinates, v counting up from the picture's
/// bottom edge (the reader turns it into 1 - v).
struct MeshVertexDesc
{
    float x = 0.0f; ///< position x
    float y = 0.0f; ///< position y
    float z = 0.0f; ///< position z
    float u = 0.0f; ///< texture u, 0 at the left edge
    float v = 0.0f; ///< texture v, 0 at the bottom edge
};

/// A mesh record: its runs in the library's tables and its texture.
struct MeshDesc
{
    std::string name;              ///< the mesh's name
    std::string texture;           ///< texture file, relative to the "images/" folder beside the library
    std::uint32_t firstVertex = 0; ///< A: the mesh's first vertex (zero-based)
    std::uint32_t vertexCount = 0; ///< B: its vertex count
    std::uint32_t firstIndex = 0;  ///< C: its first index (zero-based)
    std::uint32_t indexCount = 0;  ///< D: its index count, three per triangle
};

/// A mesh library: the shared tables, the meshes over them and the closing format number.
struct MeshLibraryDesc
{
    std::vector<std::uint32_t> indices;   ///< one-based vertex numbers (1 is the first vertex)
    std::vector<MeshVertexDesc> vertices; ///< the vertex table
    std::vector<MeshDesc> meshes;         ///< the meshes
    std::uint32_t format = 2012;          ///< 2011 or 2012 for a library the engine reads
};

/// Appends a mesh called name: a rectangle from (left, top) to (right, bottom) at depth 0 in
/// two triangles, clockwise on screen (y down), showing the whole of texture upright.
void AddQuad(MeshLibraryDesc& library, const std::string& name, const std::string& texture, float left, float top,
             float right, float bottom);

/// The ".lib" file of a library.
std::vector<std::uint8_t> WriteMeshLibrary(const MeshLibraryDesc& library);

} // namespace scenewriter
