#pragma once

namespace render
{

/// A view of indexed triangles held elsewhere: vertexCount vertices of type V and indexCount
/// indices of type I (three per triangle) counting from the first of those vertices.
template <typename V, typename I>
struct Mesh
{
    const V* vertices = nullptr; ///< the first vertex
    unsigned vertexCount = 0;    ///< vertices in the run
    const I* indices = nullptr;  ///< the first index
    unsigned indexCount = 0;     ///< indices, three per triangle
};

} // namespace render
