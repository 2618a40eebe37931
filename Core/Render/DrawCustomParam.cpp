#include "Core/Render/DrawCustomParam.h"

#include "Core/Base/LogSite.h"
#include "Core/Render/Render.h"
#include "Core/Render/Shader.h"
#include "Core/Render/VertexFormat.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DrawCustomParam::DrawCustomParam(Graphics* graphics, PrimitiveType type, void* vertices, const VertexFormat& format,
                                 unsigned firstVertex, unsigned vertexCount, VertexBufferImpl* buffer, Shader* shader)
    : GraphicsFriend(graphics), mType(type), mVertices(vertices), mFormat(&format), mFirstVertex(firstVertex),
      mVertexCount(vertexCount), mVertexBuffer(buffer), mShader(shader)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DrawCustomParam::SetIndices(unsigned firstIndex, unsigned indexCount, IndexBufferImpl* buffer)
{
    mFirstIndex = firstIndex;
    mIndexCount = indexCount;
    mIndexBuffer = buffer;
}

OBResultEnum DrawCustomParam::Draw(DrawParam* performing)
{
    if (CheckBound(L"A geometry draw") != OB_OK)
        return OB_FAIL;
    const unsigned components = mFormat->GetPositionElement().components;
    if (mVertices == nullptr || mVertexBuffer == nullptr || mShader == nullptr || components < 3 || components > 4)
    {
        OB_LOG(L"A geometry draw needs vertices with a position of 3 or 4 values, a vertex buffer and a shader\n");
        return OB_FAIL;
    }
    if (TransformVertices(performing, mVertices, *mFormat, mVertexCount) != OB_OK)
        return OB_FAIL;
    OffsetHalfPixel(mVertices, *mFormat, mVertexCount);

    SetShaderImpl(mShader->GetImpl());
    if (SetShader(mShader) != OB_OK)
        return OB_FAIL;
    if (mPrimitiveCount == 0)
        mPrimitiveCount = DerivePrimitiveCount();
    SetVertexBuffer(mVertexBuffer);
    if (mIndexBuffer == nullptr)
    {
        if (CommitState() != OB_OK)
            return OB_FAIL;
        return GetRender()->DrawPrimitive(mType, mFirstVertex, mPrimitiveCount);
    }
    SetIndexBuffer(mIndexBuffer);
    if (CommitState() != OB_OK)
        return OB_FAIL;
    return GetRender()->DrawIndexedPrimitive(mType, mFirstIndex, mPrimitiveCount, mFirstVertex, mVertexCount);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

unsigned DrawCustomParam::DerivePrimitiveCount() const
{
    const unsigned n = mIndexBuffer != nullptr ? mIndexCount : mVertexCount;
    switch (mType)
    {
    case PRIMITIVE_POINT_LIST:
        return n;
    case PRIMITIVE_LINE_LIST:
        return n / 2;
    case PRIMITIVE_LINE_STRIP:
        return n >= 1 ? n - 1 : 0;
    case PRIMITIVE_TRIANGLE_LIST:
        return n / 3;
    case PRIMITIVE_TRIANGLE_STRIP:
    case PRIMITIVE_TRIANGLE_FAN:
        return n >= 2 ? n - 2 : 0;
    default:
        return 0;
    }
}

} // namespace render
