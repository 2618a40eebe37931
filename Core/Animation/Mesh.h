#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/BoundingBox.h"

#include <cstdint>
#include <span>
#include <string>

namespace base
{
class Stream;
}

namespace render
{
class Image;
struct SVertex2D;
} // namespace render

namespace lightwave
{

/// One named mesh of a mesh library: a run of triangle indices over a run of the library's
/// vertices, drawn with one texture. The index and vertex runs live in the library's shared
/// arrays; the indices count from the mesh's first vertex, starting at 0.
class Mesh
{
public:
    /// An empty mesh: no indices, no vertices, no image.
    Mesh();

    /// Reads the mesh record (name, texture name, first vertex, vertex count, first index,
    /// index count) over the library's arrays, checks that both runs lie inside them, that the
    /// index count is a whole number of triangles and that every index (one-based into the
    /// vertex table) names a vertex of the mesh, then rebases the mesh's indices in place to
    /// count from its first vertex and takes the box of the vertices they name. OB_FAIL
    /// (logged) on a short read or a check that fails; indices are then left as they were.
    OBResultEnum Read(base::Stream& stream, std::span<std::uint32_t> indices,
                      std::span<const render::SVertex2D> vertices);

    /// The picture the mesh is drawn with (owned by the library).
    void SetImage(render::Image* image) { mImage = image; }

    /// The mesh's name.
    const std::string& GetName() const { return mName; }
    /// The texture's file name, relative to the library's "images/" folder.
    const std::wstring& GetTextureName() const { return mTextureName; }
    /// The number of indices, three per triangle.
    unsigned GetIndexCount() const { return mIndexCount; }
    /// The mesh's first index in the library's array.
    const std::uint32_t* GetIndices() const { return mIndices; }
    /// The number of vertices.
    unsigned GetVertexCount() const { return mVertexCount; }
    /// The mesh's first vertex in the library's array.
    const render::SVertex2D* GetVertices() const { return mVertices; }
    /// The box of the positions the mesh's triangles use.
    const math::BoundingBox& GetBoundingBox() const { return mBox; }
    /// The picture; null until the library has loaded its textures.
    render::Image* GetImage() const { return mImage; }

private:
    std::string mName;
    std::wstring mTextureName;
    unsigned mIndexCount = 0;
    const std::uint32_t* mIndices = nullptr;
    unsigned mVertexCount = 0;
    const render::SVertex2D* mVertices = nullptr;
    math::BoundingBox mBox;
    render::Image* mImage = nullptr;
};

} // namespace lightwave
