#include "Core/Animation/Mesh.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/SVertex2D.h"

namespace lightwave
{

namespace
{

/// The run [first, first + count) lies inside a table of size entries.
bool RunFits(std::uint32_t first, std::uint32_t count, std::size_t size)
{
    return first <= size && count <= size - first;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Mesh::Mesh() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Mesh::Read(base::Stream& stream, std::span<std::uint32_t> indices,
                        std::span<const render::SVertex2D> vertices)
{
    std::string name;
    std::string texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    if (base::StreamReadString(stream, name) != OB_OK || base::StreamReadString(stream, texture) != OB_OK ||
        base::StreamReadU32(stream, firstVertex) != OB_OK || base::StreamReadU32(stream, vertexCount) != OB_OK ||
        base::StreamReadU32(stream, firstIndex) != OB_OK || base::StreamReadU32(stream, indexCount) != OB_OK)
    {
        OB_LOG(L"A mesh record comes short.\n");
        return OB_FAIL;
    }
    const std::wstring wideName = base::ToWide(name, base::ENCODING_BYTES);
    if (!RunFits(firstVertex, vertexCount, vertices.size()) || !RunFits(firstIndex, indexCount, indices.size()))
    {
        OB_LOG(L"Mesh '%s': its vertices or indices lie outside the library's tables.\n", wideName);
        return OB_FAIL;
    }
    if (indexCount % 3 != 0)
    {
        OB_LOG(L"Mesh '%s': %d indices are no whole number of triangles.\n", wideName, static_cast<int>(indexCount));
        return OB_FAIL;
    }
    const std::span<std::uint32_t> own = indices.subspan(firstIndex, indexCount);
    for (const std::uint32_t index : own)
    {
        // One-based: the mesh's vertices are numbered firstVertex + 1 to firstVertex + vertexCount.
        if (index <= firstVertex || index - firstVertex > vertexCount)
        {
            OB_LOG(L"Mesh '%s': an index names a vertex outside the mesh.\n", wideName);
            return OB_FAIL;
        }
    }

    mBox.SetEmpty();
    for (std::uint32_t& index : own)
    {
        const render::SVertex2D& vertex = vertices[index - 1];
        mBox.Extend(math::Vector3(vertex.x, vertex.y, vertex.z));
        index -= firstVertex + 1;
    }
    mName = std::move(name);
    mTextureName = base::ToWide(texture, base::ENCODING_BYTES);
    mIndexCount = indexCount;
    mIndices = own.data();
    mVertexCount = vertexCount;
    mVertices = vertices.data() + firstVertex;
    return OB_OK;
}

} // namespace lightwave
