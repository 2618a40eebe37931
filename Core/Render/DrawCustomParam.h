#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/GraphicsFriend.h"
#include "Core/Render/PrimitiveType.h"

namespace render
{

class DrawParam;
class IndexBufferImpl;
class Shader;
class VertexBufferImpl;
class VertexFormat;

/// The payload of a draw of geometry the caller has written into a vertex buffer (and maybe an
/// index buffer): lines and filled rectangles of the context, meshes.
class DrawCustomParam : public GraphicsFriend
{
public:
    /// A plain draw of type over vertexCount vertices of format (which must outlive the
    /// parameter) from firstVertex of buffer, whose data (the first of them) is at vertices, with
    /// shader's program.
    DrawCustomParam(Graphics* graphics, PrimitiveType type, void* vertices, const VertexFormat& format,
                    unsigned firstVertex, unsigned vertexCount, VertexBufferImpl* buffer, Shader* shader);

    /// Makes the draw indexed: indexCount indices from firstIndex of buffer.
    void SetIndices(unsigned firstIndex, unsigned indexCount, IndexBufferImpl* buffer);
    /// The primitive count to draw; 0 (the default) derives it from the type and the index
    /// count (indexed) or the vertex count.
    void SetPrimitiveCount(unsigned count) { mPrimitiveCount = count; }

    /// Runs performing's transform, the context's transform and the half-pixel offset over the
    /// vertices, puts the shader's program and the buffers into the context's state, commits it
    /// and queues the draw. The first failure is returned.
    OBResultEnum Draw(DrawParam* performing);

    /// The primitive count (after a draw: the one drawn).
    unsigned GetPrimitiveCount() const { return mPrimitiveCount; }

private:
    unsigned DerivePrimitiveCount() const;

    PrimitiveType mType;
    void* mVertices;
    const VertexFormat* mFormat;
    unsigned mFirstVertex;
    unsigned mVertexCount;
    VertexBufferImpl* mVertexBuffer;
    unsigned mFirstIndex = 0;
    unsigned mIndexCount = 0;
    IndexBufferImpl* mIndexBuffer = nullptr;
    Shader* mShader;
    unsigned mPrimitiveCount = 0;
};

} // namespace render
