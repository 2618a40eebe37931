#pragma once

#include "Core/Base/LogSite.h"
#include "Core/Base/Result.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/DrawCustomParam.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"

#include <algorithm>
#include <type_traits>

namespace render
{

class DrawParam;

/// The payload of a draw of a mesh M (a render::Mesh<V, I>) with the context's image shader,
/// whose texture the caller has set: the vertices and indices are copied into the frame's
/// caches, coloured with the context's colour and tint weights, and drawn as one indexed
/// triangle list.
template <typename M>
class DrawMeshParam : public GraphicsFriend
{
public:
    /// A draw of mesh (whose arrays must outlive the draw) through graphics.
    DrawMeshParam(Graphics* graphics, const M& mesh) : GraphicsFriend(graphics), mMesh(mesh) {}

    /// Copies the mesh into the caches (each index moved by the first cache vertex), sets every
    /// vertex's w to 1 and its colours to the context's colour and tint weights, then runs
    /// performing's transform, the context's transform and the half-pixel offset (z becomes 0)
    /// and queues the draw. An empty mesh draws nothing. The first failure is returned.
    OBResultEnum Draw(DrawParam* performing)
    {
        if (CheckBound(L"A mesh draw") != OB_OK)
            return OB_FAIL;
        if (mMesh.vertexCount == 0 || mMesh.indexCount == 0)
            return OB_OK;
        Graphics* graphics = GetGraphics();
        ShaderTextured* shader = graphics->GetImageShader();
        auto* vertexCache = GetRender()->template GetVertexCache<Vertex>();
        auto* indexCache = IndexCache();
        if (shader == nullptr || vertexCache == nullptr || indexCache == nullptr)
        {
            OB_LOG(L"A mesh draw needs a started render; nothing is drawn\n");
            return OB_FAIL;
        }
        Vertex* vertices = nullptr;
        CacheAllocation<VertexBuffer<Vertex>> vertexRoom;
        Index* indices = nullptr;
        CacheAllocation<IndexBuffer<Index>> indexRoom;
        if (vertexCache->Allocate(mMesh.vertexCount, vertices, vertexRoom) != OB_OK ||
            indexCache->Allocate(mMesh.indexCount, indices, indexRoom) != OB_OK)
        {
            OB_LOG(L"A mesh of %d vertices and %d indices finds no room in the frame's caches; nothing is drawn\n",
                   static_cast<int>(mMesh.vertexCount), static_cast<int>(mMesh.indexCount));
            return OB_FAIL;
        }

        const unsigned diffuse = graphics->GetColorWord();
        const unsigned specular = graphics->GetTintWord();
        std::copy(mMesh.vertices, mMesh.vertices + mMesh.vertexCount, vertices);
        for (unsigned i = 0; i < mMesh.vertexCount; ++i)
        {
            vertices[i].w = 1.0f;
            vertices[i].diffuse = diffuse;
            vertices[i].specular = specular;
        }
        const auto base = static_cast<Index>(vertexRoom.first);
        for (unsigned i = 0; i < mMesh.indexCount; ++i)
            indices[i] = static_cast<Index>(mMesh.indices[i] + base);

        DrawCustomParam triangles(graphics, PRIMITIVE_TRIANGLE_LIST, vertices,
                                  *VertexFormatRegistry::Get(Vertex::kFormatId), vertexRoom.first, mMesh.vertexCount,
                                  vertexRoom.buffer->GetImpl(), shader);
        triangles.SetIndices(indexRoom.first, mMesh.indexCount, indexRoom.buffer->GetImpl());
        return triangles.Draw(performing);
    }

private:
    using Vertex = std::remove_const_t<std::remove_pointer_t<decltype(M::vertices)>>;
    using Index = std::remove_const_t<std::remove_pointer_t<decltype(M::indices)>>;
    static_assert(std::is_same_v<Index, unsigned int> || std::is_same_v<Index, unsigned short>,
                  "a mesh's indices are 16 or 32 bits wide");

    /// The frame's index cache of the mesh's index size.
    auto* IndexCache() const
    {
        if constexpr (std::is_same_v<Index, unsigned int>)
            return GetRender()->GetIndexCache32();
        else
            return GetRender()->GetIndexCache16();
    }

    M mMesh;
};

} // namespace render
