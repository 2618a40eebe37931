#include "Tools/SceneWriter/MeshLibraryWriter.h"

#include "Tools/SceneWriter/ByteSink.h"

namespace scenewriter
{

// ---------------------------------------------------------------------------------------------
// Public operations

void AddQuad(MeshLibraryDesc& library, const std::string& name, const std::string& texture, float left, float top,
             float right, float bottom)
{
    MeshDesc mesh;
    mesh.name = name;
    mesh.texture = texture;
    mesh.firstVertex = static_cast<std::uint32_t>(library.vertices.size());
    mesh.vertexCount = 4;
    mesh.firstIndex = static_cast<std::uint32_t>(library.indices.size());
    mesh.indexCount = 6;
    // Top left, top right, bottom right, bottom left; the top of the picture is v = 1.
    library.vertices.push_back({left, top, 0.0f, 0.0f, 1.0f});
    library.vertices.push_back({right, top, 0.0f, 1.0f, 1.0f});
    library.vertices.push_back({right, bottom, 0.0f, 1.0f, 0.0f});
    library.vertices.push_back({left, bottom, 0.0f, 0.0f, 0.0f});
    const std::uint32_t first = mesh.firstVertex + 1;
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        library.indices.push_back(first + corner);
    library.meshes.push_back(mesh);
}

std::vector<std::uint8_t> WriteMeshLibrary(const MeshLibraryDesc& library)
{
    ByteSink sink;
    sink.U32(static_cast<std::uint32_t>(library.indices.size()));
    for (const std::uint32_t index : library.indices)
        sink.U32(index);
    sink.U32(static_cast<std::uint32_t>(library.vertices.size()));
    for (const MeshVertexDesc& vertex : library.vertices)
    {
        sink.F32(vertex.x);
        sink.F32(vertex.y);
        sink.F32(vertex.z);
        sink.F32(vertex.u);
        sink.F32(vertex.v);
    }
    sink.U32(static_cast<std::uint32_t>(library.meshes.size()));
    for (const MeshDesc& mesh : library.meshes)
    {
        sink.String(mesh.name);
        sink.String(mesh.texture);
        sink.U32(mesh.firstVertex);
        sink.U32(mesh.vertexCount);
        sink.U32(mesh.firstIndex);
        sink.U32(mesh.indexCount);
    }
    sink.U32(library.format);
    return sink.Take();
}

} // namespace scenewriter
